#!/usr/bin/env python3
"""Writes data.sql, the rows of the sample reference architecture.

The architecture is fictional: a mid-sized region's intelligent transport services, written for
trying the program out and for its tests. Everything below is fixed text, so every run writes the
same file. Run it from any folder; it writes data.sql beside itself.

Besides being plausible, the data holds on purpose a few shapes that the selection steps and the
consistency check must cope with; they are listed under SHAPES and checked before the file is
written.

The sample's Functional Viewpoints are made from these rows by the program's own selection steps
and kept in viewpoints.sql: after a change here, run tavik-write-sample-viewpoints on this folder
(the tests say so when the file is out of date).
"""

import os
import sys

# ---------------------------------------------------------------------------------------------
# User Needs: groups, services, topics and needs

GROUPS = [
    ("1", "Traveller information",
     "Information that travellers need before and during a journey, whatever the mode."),
    ("2", "Traffic management",
     "Monitoring and control of the road network by the traffic centres."),
    ("3", "Public transport",
     "Planning and running of bus and tram services and information for their passengers."),
    ("4", "Driver assistance and vehicle safety",
     "Support given to the driver by the vehicle and by cooperative services."),
    ("5", "Emergency and incident handling",
     "Handling of emergency calls and coordination of the agencies that respond."),
    ("6", "Freight and logistics",
     "Planning, monitoring and compliance of goods transport."),
    ("7", "Electronic payment",
     "Payment of tolls, fares and parking without cash."),
    ("8", "Parking",
     "Finding, booking, paying for and enforcing parking."),
    ("9", "Environment and infrastructure",
     "Weather, air quality and the condition of the road assets."),
    ("10", "Data, security and enforcement",
     "Archiving and publishing of data and the enforcement of traffic rules."),
]

SERVICES = [
    ("1.1", "Pre-trip information"),
    ("1.2", "En-route driver information"),
    ("1.3", "Public transport information"),
    ("1.4", "Multimodal journey planning"),
    ("1.5", "Personal alerts"),
    ("1.6", "Cycling"),
    ("1.7", "Walking"),
    ("1.8", "Accessibility"),
    ("1.9", "Road works and events"),
    ("1.10", "Parking information"),
    ("2.1", "Traffic monitoring"),
    ("2.2", "Urban traffic control"),
    ("2.3", "Motorway control"),
    ("2.4", "Incident traffic management"),
    ("2.5", "Demand management"),
    ("2.6", "Tunnels"),
    ("2.7", "Cooperation between traffic centres"),
    ("3.1", "Service planning"),
    ("3.2", "Operations control"),
    ("3.3", "Demand-responsive transport"),
    ("4.1", "Hazard warnings"),
    ("4.2", "Speed assistance"),
    ("4.3", "Automated driving"),
    ("4.4", "Emergency call from vehicles"),
    ("4.5", "Truck platooning"),
    ("5.1", "Emergency calls"),
    ("5.2", "Dispatch"),
    ("5.3", "Multi-agency response"),
    ("5.4", "Evacuation"),
    ("6.1", "Delivery planning"),
    ("6.2", "Fleet monitoring"),
    ("6.3", "Compliance"),
    ("6.4", "Intermodal transfer"),
    ("7.1", "Tolling"),
    ("7.2", "Fares"),
    ("7.3", "Payment accounts"),
    ("8.1", "Parking guidance"),
    ("8.2", "Park and ride"),
    ("8.3", "Parking enforcement and charging"),
    ("9.1", "Road weather"),
    ("9.2", "Air quality and noise"),
    ("9.3", "Asset management"),
    ("10.1", "Traffic data"),
    ("10.2", "Enforcement"),
]

# Topics that are not simply "<service>.1" with the service's name.
TOPIC_NAMES = {
    "1.1.1": "Journey conditions",
    "1.2.1": "Roadside signs",
    "1.2.2": "In-vehicle information",
    "1.3.1": "Real-time passenger information",
    "1.9.1": "Works and events notices",
    "2.1.1": "Network state",
    "2.2.1": "Signal control",
    "3.2.1": "Vehicle and service control",
}

# (userNeedID, description, Functions that serve it)
USER_NEEDS = [
    ("1.1.1.1", "The traveller can obtain, before starting a journey, the current traffic conditions on the roads they intend to use.", ["4.3.1", "1.1.3"]),
    ("1.1.1.2", "The traveller can obtain the expected journey time by car between two places for a chosen departure time.", ["1.1.3", "1.1.4", "4.1.2"]),
    ("1.1.1.3", "The traveller is told of planned road works that affect the intended route.", ["1.6.3", "4.3.1"]),
    ("1.1.1.4", "The traveller can obtain the weather conditions likely to affect the journey.", ["9.1.2", "4.3.1"]),
    ("1.1.1.5", "The traveller can obtain information on incidents currently affecting the road network.", ["4.3.1", "1.4.2"]),
    ("1.1.1.6", "The traveller receives the information in the language of their choice.", ["4.4.2"]),
    ("1.1.1.7", "The traveller receives the information through the channel of their choice: web site, mobile application, telephone or radio.", ["4.3.1"]),
    ("1.1.1.8", "The traveller is told of major events that are likely to cause congestion.", ["4.3.1"]),
    ("1.1.1.9", "The traveller can compare the expected journey times of alternative departure times.", ["1.1.4"]),
    ("1.1.1.10", "The traveller can rely on traffic information that is no older than five minutes.", ["1.1.3", "10.1.3"]),
    ("1.2.1.1", "The driver is informed by roadside signs of congestion and queues ahead.", ["1.9.1", "1.9.2", "1.9.3"]),
    ("1.2.1.2", "The driver sees the same speed limit on the roadside signs and in the vehicle.", ["1.3.1", "3.3.2"]),
    ("1.2.2.1", "The driver receives in-vehicle warnings of hazards on the road ahead.", ["3.5.1", "3.5.2", "3.6.1"]),
    ("1.2.2.2", "The driver receives turn-by-turn guidance that takes account of live traffic.", ["4.2.1", "4.2.2"]),
    ("1.3.1.1", "The passenger can see at the stop when the next vehicles will arrive.", ["2.4.1", "2.4.2"]),
    ("1.3.1.2", "The passenger is informed on board of the next stop and of the connections there.", ["2.4.3", "2.4.4"]),
    ("1.4.1.1", "The traveller can plan a door-to-door journey that combines several modes, shared vehicles included.", ["4.1.1", "4.1.2", "4.5.1", "4.5.2", "4.5.3"]),
    ("1.4.1.2", "The traveller can ask for the journey with the fewest changes.", ["4.1.2"]),
    ("1.5.1.1", "The traveller is alerted when a disruption affects a regular journey.", ["4.3.2", "4.2.2"]),
    ("1.5.1.2", "The traveller can choose when and how alerts are sent.", ["4.4.2", "4.3.2"]),
    ("1.6.1.1", "The cyclist can plan a route that prefers cycle lanes and quiet streets.", ["4.1.3"]),
    ("1.6.1.2", "The cyclist gets a \"green wave\" along the main cycle corridors.", ["1.2.10"]),
    ("1.7.1.1", "The pedestrian can be guided on foot to a destination.", ["4.1.4", "4.2.3"]),
    ("1.7.1.2", "The pedestrian does not wait unduly at signal-controlled crossings.", ["1.2.7"]),
    ("1.8.1.1", "The traveller with reduced mobility can plan a step-free journey.", ["4.3.3", "4.1.4"]),
    ("1.8.1.2", "The traveller with reduced mobility is given more time to cross at signals.", ["1.2.7"]),
    ("1.9.1.1", "The traveller is told of road works at least a week before they start.", ["1.6.3"]),
    ("1.9.1.2", "The traveller is told how long road works are expected to last.", ["1.6.3"]),
    ("1.9.1.3", "Diversion routes around road works are signed on the road.", ["1.9.1"]),
    ("1.9.1.4", "Road closures for public events are published in advance.", ["4.3.1"]),
    ("1.9.1.5", "The works promoter can apply for a works permit electronically.", ["1.6.1"]),
    ("1.9.1.6", "Road works on neighbouring networks are coordinated so that parallel routes are not closed at the same time.", ["1.6.2", "1.10.2"]),
    ("1.9.1.7", "The haulier is told of works that restrict heavy or wide vehicles.", ["6.3.3"]),
    ("1.9.1.8", "The public transport operator is told of works that affect bus routes.", ["2.3.1"]),
    ("1.9.1.9", "The emergency services are told of closures that affect their response routes.", ["5.2.3"]),
    ("1.9.1.10", "The media receive road works bulletins that they can publish as they are.", ["1.6.3"]),
    ("1.10.1.1", "The driver can find out, before arriving, where parking spaces are free.", ["8.2.1", "8.1.3"]),
    ("1.10.1.2", "The driver can see the availability at park and ride sites on the way into town.", ["8.2.3"]),
    ("2.1.1.1", "The operator knows the current traffic state of every main road.", ["1.1.1", "1.1.2", "1.1.3", "1.7.1"]),
    ("2.1.1.2", "The operator is warned when detectors deliver implausible data.", ["1.1.2", "9.3.4"]),
    ("2.1.1.3", "The operator can see a forecast of the traffic for the next hour.", ["1.1.4"]),
    ("2.2.1.1", "Signal timings adapt to the traffic actually present at the junction.", ["1.2.2", "1.2.3", "1.2.4"]),
    ("2.2.1.2", "The operator can define and edit signal plans.", ["1.2.1"]),
    ("2.2.1.3", "Signal faults are detected and reported without waiting for a complaint.", ["1.2.8"]),
    ("2.2.1.4", "The timings actually run at each junction are recorded.", ["1.2.9"]),
    ("2.3.1.1", "Speed limits on the motorways adapt to congestion and weather.", ["1.3.1"]),
    ("2.3.1.2", "Ramp metering keeps the main carriageway flowing.", ["1.3.2"]),
    ("2.3.1.3", "Lanes can be closed and opened again quickly, the hard shoulder included.", ["1.3.3", "1.3.4"]),
    ("2.4.1.1", "Incidents on monitored roads are detected within two minutes.", ["1.4.1"]),
    ("2.4.1.2", "The operator is offered a response plan for each verified incident.", ["1.4.2", "1.4.3"]),
    ("2.4.1.3", "Lanes reopen as soon as the scene of an incident is cleared.", ["1.4.4"]),
    ("2.5.1.1", "Access to sensitive areas can be restricted by vehicle type and time of day.", ["1.5.1", "1.5.2"]),
    ("2.5.1.2", "Polluting vehicles can be kept out of a low emission zone.", ["1.5.3"]),
    ("2.6.1.1", "Faults of tunnel equipment are shown to the tunnel operator at once.", ["1.8.1"]),
    ("2.6.1.2", "A tunnel can be closed to traffic within one minute of a fire alarm.", ["1.8.3", "1.8.2"]),
    ("2.7.1.1", "Traffic data are exchanged with the neighbouring traffic centres.", ["1.10.1"]),
    ("2.7.1.2", "Diversions that cross a boundary are agreed with the neighbouring centre.", ["1.10.2"]),
    ("3.1.1.1", "The operator plans routes and timetables from demand and road travel times.", ["2.1.1"]),
    ("3.1.1.2", "Vehicles and crews are scheduled so that every trip is covered.", ["2.1.2"]),
    ("3.1.1.3", "Timetables are published as open data.", ["2.1.3"]),
    ("3.2.1.1", "The controller sees where every vehicle is and how late it runs.", ["2.2.1", "2.2.2"]),
    ("3.2.1.2", "Late buses are given priority at traffic signals.", ["2.2.3", "1.2.5"]),
    ("3.2.1.3", "The controller can instruct drivers during disruptions.", ["2.3.1", "2.3.2"]),
    ("3.2.1.4", "Connections are held when a feeder vehicle runs a little late.", ["2.3.3"]),
    ("3.3.1.1", "Travellers can book a demand-responsive trip up to one hour ahead.", ["2.5.1", "2.5.2"]),
    ("3.3.1.2", "The passenger load of every trip is known.", ["2.2.4"]),
    ("4.1.1.1", "The driver is warned of a collision risk in time to react.", ["3.1.1", "3.2.1"]),
    ("4.1.1.2", "The driver is warned when the vehicle leaves its lane unintentionally.", ["3.1.2", "3.2.2"]),
    ("4.1.1.3", "The driver is warned of signs of fatigue.", ["3.4.1"]),
    ("4.2.1.1", "The vehicle keeps a safe distance to the vehicle ahead.", ["3.3.1"]),
    ("4.2.1.2", "The driver always knows the speed limit in force.", ["3.3.2", "3.6.1"]),
    ("4.3.1.1", "Automated driving is used only where the road and weather conditions allow it.", ["3.7.1"]),
    ("4.3.1.2", "The driver is asked to take over control in good time.", ["3.7.2"]),
    ("4.4.1.1", "After a crash an emergency call is made automatically, with the vehicle's position.", ["3.9.1", "3.9.2", "5.1.2"]),
    ("4.4.1.2", "The vehicle's data around a crash are kept for the investigation.", ["3.8.1"]),
    ("4.5.1.1", "Trucks can form, join and leave platoons safely.", ["3.10.1.1", "3.10.1.2", "3.10.1.3"]),
    ("4.5.1.2", "A platoon is dissolved when the gaps become unsafe.", ["3.10.2", "3.10.1.4"]),
    ("5.1.1.1", "Every emergency call is answered and the caller is located.", ["5.1.1", "5.1.2"]),
    ("5.1.1.2", "Emergency calls from tunnels are passed on without delay.", ["1.8.3", "5.1.1"]),
    ("5.2.1.1", "The nearest suitable unit is dispatched to an emergency.", ["5.2.1", "5.2.2", "5.2.4"]),
    ("5.2.1.2", "Emergency vehicles are routed around congestion.", ["5.2.3"]),
    ("5.2.1.3", "Emergency vehicles get green signals along their route.", ["1.2.6"]),
    ("5.3.1.1", "All agencies at an incident share one picture of the situation.", ["5.3.1"]),
    ("5.3.1.2", "Fire crews know which hazardous goods are involved before they arrive.", ["5.3.2", "6.2.3.1"]),
    ("5.4.1.1", "The evacuation of an area can be planned and run with traffic measures.", ["5.4.1", "5.4.2"]),
    ("5.4.1.2", "The public is told quickly where to go during an evacuation.", ["5.4.2"]),
    ("6.1.1.1", "Deliveries are planned within the time windows of the receiver.", ["6.1.1"]),
    ("6.1.1.2", "Loading bays can be booked in advance.", ["6.1.2", "8.2.2"]),
    ("6.1.1.3", "Urban deliveries are bundled to reduce the number of truck trips.", ["6.1.3"]),
    ("6.2.1.1", "The fleet manager knows where every vehicle is.", ["6.2.1"]),
    ("6.2.1.2", "The fleet manager is told when cargo conditions leave their limits.", ["6.2.2"]),
    ("6.2.1.3", "Hazardous goods are tracked during the whole transport.", ["6.2.3", "6.2.3.1"]),
    ("6.3.1.1", "Overweight vehicles are detected without stopping all traffic.", ["6.3.1"]),
    ("6.3.1.2", "Driving hours are checked against the rules.", ["6.3.2", "3.4.2"]),
    ("6.3.1.3", "Permits for abnormal loads are issued electronically.", ["6.3.3"]),
    ("6.4.1.1", "Trucks arrive at the freight terminals in agreed time slots.", ["6.4.1"]),
    ("7.1.1.1", "Tolls are charged without stopping the vehicle.", ["7.1.1", "7.1.2"]),
    ("7.1.1.2", "Vehicles that pass a toll point without paying are identified.", ["7.1.3", "10.3.2"]),
    ("7.2.1.1", "The passenger pays the correct fare for each journey.", ["7.2.1", "7.2.2"]),
    ("7.2.1.2", "The daily spending on fares is capped.", ["7.2.3"]),
    ("7.2.1.3", "Concessionary travellers travel at the reduced rate.", ["7.2.4"]),
    ("7.3.1.1", "One payment account serves tolls, fares and parking.", ["7.3.1", "7.3.2"]),
    ("7.3.1.2", "Operators receive their share of the revenue every week.", ["7.3.3"]),
    ("8.1.1.1", "The driver is guided to a car park with free spaces.", ["8.2.1", "8.1.1", "8.1.2"]),
    ("8.1.1.2", "The driver can reserve a parking space before arrival.", ["8.2.2"]),
    ("8.2.1.1", "Park and ride sites are advertised when the road into town is congested.", ["8.2.3"]),
    ("8.3.1.1", "Parking permits can be checked on the street.", ["8.3.1"]),
    ("8.3.1.2", "Holders of a disabled person's badge can find the reserved bays near their destination.", []),
    ("8.3.1.3", "Parking can be paid by the minute.", ["8.3.2"]),
    ("9.1.1.1", "The road operator knows where roads are icy or about to freeze.", ["9.1.1", "9.1.2"]),
    ("9.1.1.2", "Gritting is planned from the road surface forecast.", ["9.3.1", "9.3.2"]),
    ("9.2.1.1", "The air quality near main roads is measured continuously.", ["9.2.1"]),
    ("9.2.1.2", "The share of traffic in air pollution is estimated.", ["9.2.2"]),
    ("9.2.1.3", "Traffic noise is measured at the \"hot spots\" that residents name.", ["9.2.3"]),
    ("9.3.1.1", "Structures are inspected and their condition is recorded.", ["9.3.3", "9.4.1"]),
    ("9.3.1.2", "Faulty roadside equipment is repaired quickly.", ["9.3.4"]),
    ("10.1.1.1", "Traffic data are archived for later analysis and reporting.", ["10.1.1", "10.1.2", "1.7.2"]),
    ("10.1.1.2", "Traffic data are published as open data.", ["10.1.3"]),
    ("10.2.1.1", "Traffic offences are detected and can be proven.", ["10.3.1", "10.3.2"]),
    ("10.2.1.2", "Penalty notices are sent to the keeper of the vehicle.", ["10.3.3"]),
]

# ---------------------------------------------------------------------------------------------
# Functional Areas, Sub-areas and Functions

AREAS = [
    ("1", "Manage traffic", "Monitoring and control of urban and inter-urban road traffic."),
    ("2", "Manage public transport operations", "Planning, control and passenger information of public transport services."),
    ("3", "Support the driver's tasks", "In-vehicle and cooperative functions that assist or replace the driver."),
    ("4", "Provide traveller journey assistance", "Trip planning, guidance and travel information for every mode."),
    ("5", "Manage emergencies", "Handling of emergency calls, dispatch and multi-agency response."),
    ("6", "Manage freight and fleet operations", "Planning, monitoring and compliance of goods vehicles and their loads."),
    ("7", "Provide electronic payment", "Charging, collection and settlement of tolls, fares and other payments."),
    ("8", "Manage parking", "Monitoring, guidance, reservation and enforcement of parking."),
    ("9", "Monitor environment and infrastructure", "Road weather, air quality and the maintenance of the road assets."),
    ("10", "Provide support services", "Data archiving and publication, system security and law enforcement support."),
]

SUB_AREAS = [
    ("1.1", "Monitor traffic conditions", "Collection, validation and estimation of the state of the road network."),
    ("1.2", "Manage urban traffic signals", "Definition and real-time control of the signal-controlled junctions."),
    ("1.3", "Manage inter-urban traffic", "Control of the motorways by speed limits, ramp metering and lane use."),
    ("1.4", "Manage incidents on the road network", "Detection, verification and clearance of incidents."),
    ("1.5", "Manage demand", "Strategies and restrictions that shape the demand for road traffic."),
    ("1.6", "Manage road works", "Planning, coordination and publication of road works."),
    ("1.7", "Provide information to operators", "Displays and reports for the staff of the traffic centre."),
    ("1.8", "Manage tunnels and bridges", "Safety equipment and closures of tunnels and bridges."),
    ("1.9", "Manage variable message signs", "Composition, setting and monitoring of sign messages."),
    ("1.10", "Exchange data with other traffic centres", "Data exchange and joint strategies with neighbouring centres."),
    ("2.1", "Plan services", "Routes, timetables and the schedules of vehicles and crews."),
    ("2.2", "Monitor vehicles", "Location, schedule adherence and loads of public transport vehicles."),
    ("2.3", "Control operations", "Handling of disruptions and communication with drivers."),
    ("2.4", "Provide passenger information", "Arrival predictions and information at stops and on board."),
    ("2.5", "Manage demand-responsive services", "Bookings and trip planning of on-demand services."),
    ("3.1", "Monitor the vehicle's surroundings", "Detection of objects and lane markings around the vehicle."),
    ("3.2", "Warn the driver", "Warnings of collision and lane departure."),
    ("3.3", "Assist speed control", "Cruise control and speed limit information."),
    ("3.4", "Monitor the driver", "Detection of fatigue and management of driving and rest times."),
    ("3.5", "Exchange cooperative messages", "Messages exchanged between vehicles and with the roadside."),
    ("3.6", "Provide in-vehicle signage", "Presentation of signs and warnings inside the vehicle."),
    ("3.7", "Support automated driving", "Supervision of automated driving and hand-over to the driver."),
    ("3.8", "Record vehicle events", "Recording of vehicle data around critical events."),
    ("3.9", "Provide emergency call", "Crash detection and the emergency call from the vehicle."),
    ("3.10", "Manage vehicle platooning", "Formation, supervision and dissolution of truck platoons."),
    ("4.1", "Plan trips", "Computation of trips for every mode from the traveller's criteria."),
    ("4.2", "Guide trips", "Guidance along the trip and re-planning on disruption."),
    ("4.3", "Provide travel information", "General and personalised travel information."),
    ("4.4", "Manage traveller accounts", "Registration and profiles of travellers."),
    ("4.5", "Support shared mobility", "Search, booking and unlocking of shared vehicles."),
    ("5.1", "Receive emergency calls", "Reception and location of emergency calls."),
    ("5.2", "Dispatch", "Selection, dispatch, routing and tracking of emergency units."),
    ("5.3", "Coordinate response", "Coordination of the agencies at an incident."),
    ("5.4", "Manage major events and evacuation", "Planning and running of evacuations."),
    ("6.1", "Plan freight", "Planning of deliveries and of loading bays."),
    ("6.2", "Monitor fleet", "Tracking of goods vehicles and of their loads."),
    ("6.3", "Manage compliance", "Weight, driving hours and permits of goods vehicles."),
    ("6.4", "Manage intermodal transfer", "Time slots at freight terminals."),
    ("7.1", "Manage tolls", "Identification, charging and enforcement at toll points."),
    ("7.2", "Manage fares", "Validation, fare computation, capping and concessions."),
    ("7.3", "Manage payment accounts", "Accounts, settlement and the sharing of revenue."),
    ("7.4", "Protect payment data", "Security keys of the payment equipment."),
    ("8.1", "Monitor parking", "Occupancy of parking spaces and car parks."),
    ("8.2", "Guide to parking", "Guidance, reservation and park and ride."),
    ("8.3", "Enforce parking", "Permit checks and parking charges."),
    ("9.1", "Monitor weather", "Road weather observations and forecasts."),
    ("9.2", "Monitor emissions", "Air quality, emissions and noise."),
    ("9.3", "Maintain infrastructure", "Winter maintenance, inspection and repair."),
    ("9.4", "Manage asset inventory", "The register of the road assets."),
    ("10.1", "Manage data", "Archiving, statistics and open data."),
    ("10.2", "Manage system security", "Users, access rights, security logs and time."),
    ("10.3", "Support law enforcement", "Detection and processing of traffic offences."),
]

# (functionID, name, description)
FUNCTIONS = [
    ("1.1.1", "Collect traffic detector data", "Gathers the measurements of the road-side detectors and of probe vehicles."),
    ("1.1.2", "Validate traffic data", "Checks the plausibility of the raw measurements and flags faulty detectors."),
    ("1.1.3", "Estimate current traffic state", "Computes speeds, travel times and levels of service for every link."),
    ("1.1.4", "Forecast traffic state", "Predicts the traffic state for the next hour from current and historic data."),
    ("1.2.1", "Define signal plans", "Lets the operator define the stages, intergreens and offsets of each junction."),
    ("1.2.2", "Select signal plan", "Chooses the signal plan that suits the traffic state."),
    ("1.2.3", "Compute green splits", "Adapts the green time of each stage to the queues measured at the junction."),
    ("1.2.4", "Coordinate adjacent junctions", "Keeps the offsets between neighbouring junctions so that platoons pass."),
    ("1.2.5", "Provide public transport priority", "Grants extra green time to late buses and trams."),
    ("1.2.6", "Provide emergency vehicle pre-emption", "Clears the way for emergency vehicles at the junctions of their route."),
    ("1.2.7", "Manage pedestrian crossings", "Serves pedestrian demand, with longer crossing times where they are asked for."),
    ("1.2.8", "Detect signal equipment faults", "Detects failed lamps and controllers and reports them."),
    ("1.2.9", "Log signal timings", "Records the timings actually run at every junction."),
    ("1.2.10", "Provide \"green wave\" for cyclists", "Times the signals of a cycle corridor so that cyclists at a steady speed meet green."),
    ("1.3.1", "Set variable speed limits", "Sets the speed limits of the motorway sections from traffic and weather."),
    ("1.3.2", "Control ramp metering", "Meters the traffic entering the motorway from the slip roads."),
    ("1.3.3", "Manage lane use", "Opens and closes lanes with lane control signals."),
    ("1.3.4", "Manage hard shoulder running", "Opens the hard shoulder to traffic during congestion."),
    ("1.4.1", "Detect incidents", "Detects possible incidents from the traffic state and from drivers' reports."),
    ("1.4.2", "Verify incidents", "Confirms or rejects suspected incidents."),
    ("1.4.3", "Plan incident response", "Proposes traffic measures for a verified incident."),
    ("1.4.4", "Clear incident", "Restores normal operation once the scene is cleared."),
    ("1.5.1", "Define demand management strategy", "Turns the transport policy into rules for restrictions and zones."),
    ("1.5.2", "Apply access restrictions", "Checks vehicles entering restricted areas against the rules."),
    ("1.5.3", "Manage low emission zone", "Keeps vehicles of low emission classes out of the zone."),
    ("1.6.1", "Plan road works", "Receives works applications and schedules the works."),
    ("1.6.2", "Coordinate road works", "Avoids conflicting works and grants works permits."),
    ("1.6.3", "Publish road works information", "Publishes planned and current works to travellers and the media."),
    ("1.7.1", "Display network status", "Shows the operator the state of the network and the open incidents."),
    ("1.7.2", "Produce operator's reports", "Produces the daily and monthly reports of the traffic centre."),
    ("1.8.1", "Monitor tunnel safety equipment", "Watches the sensors and safety equipment of the tunnels."),
    ("1.8.2", "Control tunnel ventilation", "Runs the tunnel fans according to air quality and the operator's choice."),
    ("1.8.3", "Close tunnel or bridge", "Closes a tunnel or bridge to traffic and raises the alarm."),
    ("1.9.1", "Compose sign messages", "Builds sign messages from the library or from free text."),
    ("1.9.2", "Set sign messages", "Sends the messages to the variable message signs."),
    ("1.9.3", "Monitor sign status", "Checks that the signs show what was set."),
    ("1.10.1", "Exchange traffic data", "Sends and receives traffic data across the boundaries of the network."),
    ("1.10.2", "Agree cross-boundary strategies", "Agrees diversions and measures with the neighbouring centres."),
    ("2.1.1", "Plan routes and timetables", "Designs routes and timetables from demand and road travel times."),
    ("2.1.2", "Schedule vehicles and crews", "Assigns vehicles and crews to the planned trips."),
    ("2.1.3", "Publish timetables", "Publishes the timetables to travellers and as open data."),
    ("2.2.1", "Track vehicle location", "Follows the position of every public transport vehicle."),
    ("2.2.2", "Compare with schedule", "Computes how early or late every vehicle runs."),
    ("2.2.3", "Request junction priority", "Asks the signal control for priority when a vehicle runs late."),
    ("2.2.4", "Count passengers on board", "Counts the passengers boarding and alighting at each stop."),
    ("2.3.1", "Manage service disruptions", "Decides on detours, short workings and extra vehicles."),
    ("2.3.2", "Communicate with drivers", "Carries instructions and messages between controllers and drivers."),
    ("2.3.3", "Manage connections", "Holds vehicles so that passengers can make their connections."),
    ("2.4.1", "Predict arrival times", "Predicts the arrival of every vehicle at its next stops."),
    ("2.4.2", "Provide stop information", "Shows the next departures on the displays at the stops."),
    ("2.4.3", "Provide on-board information", "Shows the next stops and connections inside the vehicle."),
    ("2.4.4", "Announce stop", "Announces the next stop by voice."),
    ("2.5.1", "Take trip bookings", "Takes bookings for demand-responsive trips."),
    ("2.5.2", "Plan demand-responsive trips", "Plans the runs that serve the booked trips."),
    ("3.1.1", "Detect obstacles", "Detects vehicles, pedestrians and objects around the vehicle."),
    ("3.1.2", "Detect lane markings", "Finds the lane markings and the vehicle's position in the lane."),
    ("3.2.1", "Warn of collision risk", "Warns the driver of an imminent collision."),
    ("3.2.2", "Warn of lane departure", "Warns the driver when the vehicle drifts out of its lane."),
    ("3.3.1", "Adapt cruise speed", "Keeps the set speed and the distance to the vehicle ahead."),
    ("3.3.2", "Inform driver of speed limit", "Tells the driver the speed limit in force."),
    ("3.4.1", "Detect driver fatigue", "Detects signs of fatigue in the driver's behaviour."),
    ("3.4.2", "Manage drivers' rest periods", "Keeps track of driving and rest times and reminds the driver of breaks."),
    ("3.5.1", "Broadcast vehicle status", "Broadcasts the vehicle's position, speed and heading to its neighbours."),
    ("3.5.2", "Receive roadside warnings", "Receives warnings from the roadside and from other vehicles."),
    ("3.6.1", "Present in-vehicle signs", "Shows signs and warnings on the vehicle's display."),
    ("3.7.1", "Check operational design domain", "Checks that road and weather allow automated driving."),
    ("3.7.2", "Hand control back to driver", "Asks the driver to take over and brings the vehicle to a safe stop if nobody does."),
    ("3.8.1", "Record event data", "Keeps the vehicle's data of the seconds around a critical event."),
    ("3.9.1", "Detect crash", "Detects a crash from the vehicle's sensors."),
    ("3.9.2", "Send emergency call", "Calls the emergency centre with the minimum set of data."),
    ("3.10.1.1", "Form platoon", "Forms a platoon of trucks that agree to drive together."),
    ("3.10.1.2", "Join platoon", "Lets a truck join an existing platoon."),
    ("3.10.1.3", "Leave platoon", "Lets a truck leave the platoon safely."),
    ("3.10.1.4", "Dissolve platoon", "Dissolves the platoon when it can no longer drive safely."),
    ("3.10.2", "Monitor platoon gaps", "Keeps the gaps between the trucks of a platoon."),
    ("4.1.1", "Collect traveller preferences", "Takes the traveller's request and stored preferences."),
    ("4.1.2", "Compute multimodal route", "Computes trips that combine public transport, car and walking."),
    ("4.1.3", "Compute cycle route", "Computes routes for cyclists."),
    ("4.1.4", "Compute walking route", "Computes routes on foot, step-free where asked."),
    ("4.2.1", "Guide the driver en route", "Gives the driver turn-by-turn guidance."),
    ("4.2.2", "Re-plan trip on disruption", "Re-plans a trip when a disruption affects it."),
    ("4.2.3", "Guide pedestrians", "Guides pedestrians along their route."),
    ("4.3.1", "Provide pre-trip information", "Provides traffic, works, incident and event information."),
    ("4.3.2", "Provide personalised alerts", "Sends alerts about the traveller's regular journeys."),
    ("4.3.3", "Provide accessibility information", "Provides information on step-free access and assistance."),
    ("4.4.1", "Register traveller", "Registers a traveller and opens an account."),
    ("4.4.2", "Manage traveller profile", "Keeps the traveller's preferences, language and subscriptions."),
    ("4.5.1", "Locate shared vehicles", "Finds the shared cars, bicycles and scooters near the traveller."),
    ("4.5.2", "Book shared vehicle", "Books a shared vehicle and charges for its use."),
    ("4.5.3", "Unlock shared vehicle", "Unlocks the booked vehicle for the traveller."),
    ("5.1.1", "Receive emergency call", "Answers emergency calls from people, vehicles and tunnels."),
    ("5.1.2", "Locate caller", "Finds the position of the caller on the map."),
    ("5.2.1", "Select responding units", "Selects the units best placed to respond."),
    ("5.2.2", "Dispatch units", "Sends the dispatch orders and records the commitments."),
    ("5.2.3", "Route emergency vehicles", "Routes emergency vehicles around congestion."),
    ("5.2.4", "Track emergency units", "Follows the position of the emergency units."),
    ("5.3.1", "Coordinate agencies", "Builds a common picture of the incident for all agencies."),
    ("5.3.2", "Manage hazardous goods incidents", "Provides the details of hazardous loads involved in an incident."),
    ("5.4.1", "Plan evacuation", "Plans the evacuation of an area and the routes out of it."),
    ("5.4.2", "Manage evacuation traffic", "Runs the traffic measures and announcements of an evacuation."),
    ("6.1.1", "Plan deliveries", "Plans deliveries within the receivers' time windows."),
    ("6.1.2", "Book loading bays", "Books loading bays for the planned deliveries."),
    ("6.1.3", "Consolidate urban deliveries", "Bundles deliveries into fewer rounds in town."),
    ("6.2.1", "Track fleet vehicles", "Follows the position of the goods vehicles."),
    ("6.2.2", "Monitor cargo condition", "Watches temperature and shocks of sensitive cargo."),
    ("6.2.3", "Monitor hazardous goods transport", "Follows the transports of hazardous goods."),
    ("6.2.3.1", "Report hazardous goods position", "Reports the position of hazardous loads to the emergency services."),
    ("6.3.1", "Check vehicle weight", "Detects overweight vehicles by weighing in motion."),
    ("6.3.2", "Check driving hours", "Checks the recorded driving hours against the rules."),
    ("6.3.3", "Issue road permits for abnormal loads", "Issues permits and routes for abnormal loads."),
    ("6.4.1", "Coordinate terminal slots", "Allocates arrival slots at the freight terminals."),
    ("7.1.1", "Identify vehicle at toll point", "Identifies the vehicle and its on-board unit at the toll point."),
    ("7.1.2", "Compute toll charge", "Computes the toll for each passage."),
    ("7.1.3", "Detect toll violations", "Detects passages without a valid payment."),
    ("7.2.1", "Validate ticket", "Checks the ticket or card that the passenger presents."),
    ("7.2.2", "Compute fare", "Computes the fare of each journey."),
    ("7.2.3", "Apply fare capping", "Caps the fares charged to a passenger in a day."),
    ("7.2.4", "Manage concessionary entitlements", "Grants and checks reduced fares."),
    ("7.3.1", "Open payment account", "Opens the account used for tolls, fares and parking."),
    ("7.3.2", "Settle transactions", "Settles the transactions with the clearing house."),
    ("7.3.3", "Reconcile operators' revenues", "Shares the revenue among the operators."),
    ("7.4.1", "Manage security keys", "Distributes the keys of the payment equipment."),
    ("8.1.1", "Detect space occupancy", "Detects whether on-street bays are occupied."),
    ("8.1.2", "Count car park entries", "Counts the vehicles entering and leaving the car parks."),
    ("8.1.3", "Forecast parking availability", "Forecasts free spaces for the next hours."),
    ("8.2.1", "Guide drivers to parking", "Guides drivers to car parks with free spaces."),
    ("8.2.2", "Reserve parking space", "Reserves spaces and loading bays."),
    ("8.2.3", "Manage park and ride", "Promotes park and ride sites when the roads into town are congested."),
    ("8.3.1", "Check parking permits", "Checks parking permits on the street."),
    ("8.3.2", "Charge for parking", "Charges parking sessions by the minute."),
    ("9.1.1", "Collect road weather data", "Gathers the observations of the road weather stations and forecasts."),
    ("9.1.2", "Forecast road surface state", "Forecasts ice and water on the road surface."),
    ("9.2.1", "Measure air quality", "Measures pollutant concentrations near the main roads."),
    ("9.2.2", "Estimate traffic emissions", "Estimates the emissions of the traffic on each link."),
    ("9.2.3", "Detect noise levels", "Measures traffic noise at the monitored places."),
    ("9.3.1", "Plan winter maintenance", "Plans gritting and snow clearing from the forecasts."),
    ("9.3.2", "Dispatch gritters", "Sends the gritters out on their routes."),
    ("9.3.3", "Inspect structures", "Records the findings of the inspections of bridges and walls."),
    ("9.3.4", "Manage roadside equipment maintenance", "Raises and follows the work orders for faulty equipment."),
    ("9.4.1", "Maintain asset register", "Keeps the register of the road assets up to date."),
    ("10.1.1", "Archive traffic data", "Archives the traffic data for later analysis."),
    ("10.1.2", "Provide statistics", "Produces traffic statistics from the archive."),
    ("10.1.3", "Provide open data", "Publishes traffic data under an open licence."),
    ("10.2.1", "Authenticate users", "Checks the identity of the operators who log on."),
    ("10.2.2", "Manage access rights", "Keeps the rights of operators and registered travellers."),
    ("10.2.3", "Log security events", "Records every event that matters for security."),
    ("10.2.4", "Synchronise system clocks", "Keeps the clocks of all centre and roadside systems in step."),
    ("10.3.1", "Detect traffic offences", "Detects offences from cameras and from other functions."),
    ("10.3.2", "Record offence evidence", "Assembles the evidence of each offence."),
    ("10.3.3", "Process penalty notices", "Issues penalty notices and records the decisions."),
]

# ---------------------------------------------------------------------------------------------
# Data Stores, Terminators and Actors

DATASTORES = [
    ("D1", "Traffic data", "Validated measurements, estimated states and forecasts of the road network."),
    ("D2", "Signal plans", "Signal plans of every junction and the log of the timings run."),
    ("D3", "Incident log", "Every incident from its detection to its closure."),
    ("D4", "Road works register", "Applications, schedules and permits of road works."),
    ("D5", "Public transport network", "Stops, routes and the links between them."),
    ("D5.1", "Timetables", "Planned timetables of all public transport services."),
    ("D5.2", "Vehicle and crew schedules", "Duties of vehicles and crews, demand-responsive runs included."),
    ("D5.3", "Real-time vehicle positions", "Latest positions and loads of the public transport vehicles."),
    ("D5.10", "Punctuality archive", "History of the departures of every stop, kept for punctuality statistics."),
    ("D6", "Travellers' profiles", "Accounts, preferences, subscriptions and entitlements of registered travellers."),
    ("D7", "Map data", "Road, cycle, footpath and public transport network geometry."),
    ("D8", "Parking availability", "Occupancy, counts and reservations of car parks and bays."),
    ("D9", "Tariffs", "Master table of all tariffs and the rules of fare capping."),
    ("D9.1", "Toll tariffs", "Tolls by vehicle class, section and time of day."),
    ("D9.2", "Fare tables", "Fares by zone and ticket type."),
    ("D10", "Payment transactions", "Toll, fare and parking transactions waiting for settlement."),
    ("D11", "Freight orders", "Consignment orders and their time windows."),
    ("D12", "Fleet positions", "Latest positions of the goods vehicles."),
    ("D13", "Weather observations", "Road weather observations and forecasts."),
    ("D14", "Air quality and noise measurements", "Measured and estimated pollutant concentrations and noise levels."),
    ("D15", "Asset register", "Road assets, roadside equipment and the condition of structures."),
    ("D16", "Sign message library", "Approved sign messages and the log of the messages set."),
    ("D17", "Emergency resources", "Emergency units, their status and positions."),
    ("D18", "Security audit log", "Security events of every system."),
    ("D19", "Traffic survey archive", "Results of manual traffic surveys, kept on paper and scanned."),
]

TERMINATORS = [
    ("T1", "Traveller", "Any person who makes a journey, whatever the mode."),
    ("T2", "Driver", "The person who drives a vehicle."),
    ("T3", "Vehicle", "The vehicle with its sensors, actuators and on-board units."),
    ("T4", "Road environment", "The road and its surroundings as the field equipment senses and acts on them."),
    ("T5", "Weather service", "A provider of weather observations and forecasts."),
    ("T6", "Emergency services", "The agencies that respond to emergencies."),
    ("T7", "Traffic operator", "The staff who operate the traffic centre."),
    ("T8", "Public transport operator", "The company that runs public transport services."),
    ("T9", "Freight and fleet operator", "The company that runs goods vehicles and orders transports."),
    ("T10", "Payment clearing house", "The body that clears payments between operators and account holders."),
    ("T11", "Parking operator", "The operator of car parks and on-street parking."),
    ("T12", "Infrastructure maintainer", "The contractor who maintains the roads and roadside equipment."),
    ("T13", "Neighbouring traffic centre", "A traffic centre that operates an adjacent network."),
    ("T14", "Media, press and information services", "Broadcasters, newspapers and information service providers."),
    ("T15", "Event organiser", "The organiser of a public event that affects traffic."),
]

ACTORS = [
    ("T1.1", "Pedestrian", "A traveller on foot."),
    ("T1.2", "Cyclist", "A traveller on a bicycle."),
    ("T1.3", "Public transport passenger", "A traveller on a bus or tram or waiting for one."),
    ("T1.4", "Traveller with reduced mobility", "A traveller who needs step-free access or more time."),
    ("T1.5", "Shared mobility user", "A traveller who uses shared cars, bicycles or scooters."),
    ("T2.1", "Private car driver", "The driver of a private car."),
    ("T2.2", "Goods vehicle driver", "The professional driver of a goods vehicle."),
    ("T2.3", "Bus driver", "The driver of a public transport vehicle."),
    ("T2.4", "Emergency vehicle driver", "The driver of an emergency vehicle."),
    ("T3.1", "Private vehicle", "A private car with its on-board equipment."),
    ("T3.2", "Goods vehicle", "A truck with its on-board equipment."),
    ("T3.3", "Bus", "A public transport vehicle with its on-board equipment."),
    ("T3.4", "Emergency vehicle", "A fire engine, ambulance or police car."),
    ("T3.5", "Winter service vehicle", "A gritter or snow plough."),
    ("T6.1", "Fire and rescue service", "The fire and rescue service of the region."),
    ("T6.2", "Ambulance service", "The ambulance service of the region."),
    ("T6.3", "Police", "The police forces of the region."),
    ("T7.1", "Control room operator", "An operator in the control room of the traffic centre."),
    ("T7.2", "Tunnel operator", "An operator who supervises the tunnels."),
    ("T8.1", "Service controller", "The controller who supervises the running public transport services."),
    ("T9.1", "Fleet manager", "The person who plans and supervises a fleet of goods vehicles."),
    ("T9.2", "Consignor", "The company that sends goods."),
    ("T11.1", "Parking enforcement officer", "The officer who checks parking on the street."),
    ("T12.1", "Maintenance crew", "The crew that repairs roadside equipment and inspects structures."),
    ("T15.1", "Venue security team", "The security staff of an event venue."),
]

# ---------------------------------------------------------------------------------------------
# Data Flows: "parent > target | name | description", numbered in this order from 1.
# An end beginning with T is an outside end (Terminator or, with a ".", Actor); one beginning
# with D and a digit is a Data Store; any other is a Function. A description of <empty> is stored
# as the empty text, <null> as no value.

FLOWS = """
T4 > 1.1.1 | traffic_flow_sensing | The presence, speed and length of the vehicles passing the detection points.
1.1.1 > 1.1.2 | raw_detector_data | Unvalidated counts, speeds and occupancies, one record per detector and interval.
1.1.2 > D1 | validated_traffic_data | Measurements that passed the plausibility checks, each value with its quality flag.
1.1.2 > 9.3.4 | detector_fault_reports | Detectors whose data failed the plausibility checks several times in a row.
D1 > 1.1.3 | traffic_data_for_state_estimation | The validated measurements of the last fifteen minutes.
1.1.3 > D1 | current_traffic_state | Estimated speeds, travel times and levels of service for every link.
1.1.3 > 1.4.1 | traffic_state_for_incident_detection | Links whose speed dropped suddenly, with the size of the drop.
D1 > 1.1.4 | historic_traffic_profiles | Typical traffic of each link by day type and time of day.
1.1.4 > D1 | traffic_forecasts | Forecast travel times and levels of service for the next hour.
T7.1 > 1.2.1 | signal_plan_edits | Stages, intergreens and offsets entered by the control room operator.
1.2.1 > D2 | signal_plan_definitions | Complete signal plans, ready to be selected.
D2 > 1.2.2 | available_signal_plans | The signal plans defined for a junction or group of junctions.
1.2.2 > 1.2.3 | selected_signal_plan | The plan to run, with the time from which it applies.
T4 > 1.2.3 | junction_queue_detection | Queue lengths measured on the approaches of the junction.
1.2.3 > 1.2.4 | junction_stage_timings | The stage timings computed for the current cycle.
1.2.3 > T4 | signal_aspects | Commands to the signal heads: which aspect, "red", "amber" or "green", each head shows.
1.2.4 > 1.2.3 | coordination_offsets | Offsets to keep with the neighbouring junctions.
2.2.3 > 1.2.5 | bus_priority_request | A request for priority from a late bus approaching the junction.
1.2.5 > 1.2.3 | priority_stage_demand | Extension or recall of the stage that serves the bus lane.
5.2.3 > 1.2.6 | emergency_route_for_pre_emption | The junctions on the route of a dispatched emergency vehicle.
1.2.6 > 1.2.3 | pre_emption_stage_demand | The stage to call and hold until the emergency vehicle has passed.
T1.1 > 1.2.7 | pedestrian_push_button_demand | A pedestrian pressed the button of the crossing.
1.2.7 > 1.2.3 | pedestrian_stage_demand | Demand for the pedestrian stage and its length.
1.2.7 > T1.1 | wait_indication | <empty>
1.2.8 > 9.3.4 | signal_fault_reports | Faults found at junctions, for the maintenance work orders.
1.2.8 > T7.1 | signal_fault_alarms | Alarms shown to the operator when a junction goes dark or flashes.
1.2.3 > 1.2.9 | implemented_stage_timings | The timings actually run, stage by stage.
1.2.9 > D2 | signal_timing_log | The log of the timings run at every junction.
T1.2 > 1.2.10 | cyclist_detection | Cyclists detected on the approaches of the cycle corridor.
1.2.10 > 1.2.3 | cyclist_stage_demand | Demand for the cycle stage, timed for the green wave.
D1 > 1.3.1 | motorway_traffic_state | Speeds and flows of the motorway sections.
D13 > 1.3.1 | weather_for_speed_control | Visibility, rain and surface state along the motorways.
1.3.1 > 1.9.2 | speed_limit_settings | The speed limits to show on the gantry signs.
1.3.1 > 3.3.2 | dynamic_speed_limit | The speed limit in force on each section, broadcast to vehicles.
T4 > 1.3.2 | ramp_queue_detection | Queue lengths on the slip roads.
1.3.2 > T4 | ramp_signal_aspects | Commands to the ramp metering signals.
1.4.3 > 1.3.3 | lane_closure_request | Lanes to close because of an incident.
1.3.3 > 1.9.2 | lane_control_signals | Red crosses and arrows to show above the lanes.
T7.1 > 1.3.4 | hard_shoulder_opening_decision | The operator's decision to open or close the hard shoulder.
1.3.4 > 1.3.3 | hard_shoulder_lane_state | Whether the hard shoulder is open as a running lane.
T2 > 1.4.1 | driver_incident_report | An incident reported by a driver from a roadside phone or a mobile application.
1.4.1 > 1.4.2 | suspected_incident | A possible incident with its place, time and source.
5.1.1 > 1.4.2 | incident_from_emergency_call | An incident learnt from an emergency call.
1.4.2 > D3 | verified_incident | A verified incident with its place, type and lanes blocked.
1.4.2 > 1.4.3 | incident_for_response | A verified incident that needs traffic measures.
1.4.3 > 5.3.1 | traffic_measures_for_coordination | The traffic measures planned at an incident, for the other agencies.
1.4.3 > 1.9.1 | incident_message_request | A request for sign messages about an incident.
1.4.3 > T7.1 | response_plan_proposal | The proposed measures, for the operator to accept or change.
T6.3 > 1.4.4 | scene_cleared_notice | The police's notice that the scene of an incident is cleared.
1.4.4 > D3 | incident_closure | The time of closure and the final details of an incident.
1.4.4 > 1.3.3 | lane_reopening_request | Lanes to open again after an incident.
T7 > 1.5.1 | demand_management_policy | The objectives and rules adopted for managing demand.
1.5.1 > 1.5.2 | access_restriction_rules | Which vehicles may enter which areas at which times.
1.5.1 > 1.5.3 | emission_zone_rules | The emission classes allowed in the zone.
T3 > 1.5.2 | vehicle_identity_at_restricted_access | Identity and class of a vehicle at the entrance of a restricted area.
1.5.2 > T2 | access_refusal_indication | The sign or message that refuses access to the driver.
1.5.2 > 10.3.1 | access_violation_event | A vehicle that entered a restricted area without the right.
D14 > 1.5.3 | air_quality_for_zone_control | The air quality inside the low emission zone.
1.5.3 > 10.3.1 | emission_zone_violation | A vehicle of a banned class inside the zone.
T12 > 1.6.1 | works_application | An application for road works with place, dates and lanes needed.
1.6.1 > D4 | works_schedule | The dates and traffic measures agreed for a road works job.
D4 > 1.6.2 | works_for_coordination | Works of all promoters that overlap in time or place.
1.6.2 > T12 | works_permit_decision | The permit granted or refused, with its conditions.
D4 > 1.6.3 | works_for_publication | Works that start in the next weeks or are under way.
1.6.3 > 4.3.1 | road_works_information | Road works for travel information services.
D1 > 1.7.1 | network_status_for_display | Levels of service of every link, for the wall display.
1.7.1 > T7.1 | network_status_display | The map of the network shown to the operator.
D3 > 1.7.2 | incident_data_for_reports | The incidents of the period covered by the report.
1.7.2 > T7 | operator's_daily_report | The daily report of the traffic centre: incidents, works and the "worst hour" of the day.
T4 > 1.8.1 | tunnel_sensor_readings | Readings of smoke, carbon monoxide and visibility sensors in the tunnels.
1.8.1 > T7.2 | tunnel_equipment_alarms | Alarms of faulty or triggered tunnel equipment.
T7.2 > 1.8.2 | ventilation_mode_selection | The ventilation mode chosen by the tunnel operator.
1.8.2 > T4 | fan_commands | Start, stop and direction of the tunnel fans.
T7.2 > 1.8.3 | closure_decision | The tunnel operator's decision to close a tunnel or bridge.
1.8.3 > 1.9.2 | closure_signal_settings | Signs and barriers to set for a closure.
1.8.3 > 5.1.1 | tunnel_emergency_notification | The emergency centre's notice of a fire or crash in a tunnel.
D16 > 1.9.1 | message_library_entries | Approved messages that fit the situation.
T7.1 > 1.9.1 | free_text_message | A message typed by the operator.
1.9.1 > 1.9.2 | composed_sign_message | A message and the signs that are to show it.
1.9.2 > T2 | displayed_sign_message | The message shown to drivers on a sign.
1.9.2 > D16 | sign_setting_log | Which message was set on which sign, and when.
T4 > 1.9.3 | sign_status_reports | What each sign reports that it shows.
1.9.3 > T7.1 | sign_failure_alarm | A sign that does not show the message set.
T13 > 1.10.1 | neighbour_traffic_data | Traffic data of the neighbouring network near the boundary.
1.10.1 > T13 | traffic_data_to_neighbour | Traffic data sent to the neighbouring centre.
1.10.2 > T13 | strategy_agreement | The measures agreed with the neighbouring centre.
1.10.2 > 1.4.3 | agreed_diversion_strategy | A diversion agreed across the boundary.
D5 > 2.1.1 | network_data_for_planning | Stops and routes of the public transport network.
T8 > 2.1.1 | service_requirements | The frequencies and hours of service that the operator must provide.
2.1.1 > D5.1 | planned_timetables | New or changed timetables.
D5.1 > 2.1.2 | timetables_for_scheduling | The timetables to cover with vehicles and crews.
2.1.2 > D5.2 | vehicle_and_crew_schedules | Duties of vehicles and crews.
D5.1 > 2.1.3 | timetables_for_publication | Timetables valid from the next change.
2.1.3 > 4.3.1 | published_timetables | Timetables for travel information services.
T3.3 > 2.2.1 | bus_position_report | The position of a bus, sent every twenty seconds.
2.2.1 > D5.3 | vehicle_positions | Latest positions of the public transport vehicles.
D5.3 > 2.2.2 | positions_for_adherence | Positions of the vehicles in service.
D5.2 > 2.2.2 | schedule_for_adherence | The trips that each vehicle should run.
2.2.2 > 2.3.1 | schedule_deviation | Vehicles that run early or late beyond the tolerance.
2.2.2 > 2.2.3 | late_running_indication | A vehicle that runs late enough to ask for priority.
T3.3 > 2.2.4 | door_passenger_counts | Passengers counted at the doors at each stop.
2.2.4 > D5.3 | vehicle_occupancy | The number of passengers on board each vehicle.
T8.1 > 2.3.1 | controller_intervention | A detour, short working or extra vehicle decided by the controller.
2.3.1 > 2.3.2 | disruption_instructions | Instructions for the drivers affected by a disruption.
2.3.1 > 4.2.2 | service_disruption_notice | A disruption of public transport services.
2.3.1 > 2.3.9 | disruption_records_for_replay | Disruptions and the measures taken, for the replay tool used in staff training.
2.3.2 > T2.3 | driver_instructions | Instructions from the controller to a bus driver.
T2.3 > 2.3.2 | driver_voice_request | A bus driver's request to talk to the controller.
D5.3 > 2.3.3 | positions_for_connection | Positions of the feeder and connecting vehicles.
2.3.3 > T2.3 | hold_for_connection_request | A request to a driver to wait for a feeder vehicle.
D5.1 > 2.4.1 | timetable_for_prediction | The timetable of the trips in service.
2.4.1 > 2.4.2 | predicted_arrivals | Predicted arrivals at each stop.
2.4.1 > 2.4.3 | predicted_arrivals_on_board | Predicted arrivals at the next stops of a vehicle.
2.4.2 > T1.3 | stop_display_content | The next departures shown at the stop.
2.4.3 > T1.3 | on_board_display_content | The next stops and connections shown on board.
D5 > 2.4.4 | stop_names_for_announcement | The names of the stops of a route.
2.4.4 > T1.4 | audible_stop_announcement | The next stop announced by voice.
T1 > 2.5.1 | demand_responsive_booking | A booking of a demand-responsive trip.
2.5.1 > 2.5.2 | trip_requests | The booked trips of the next hours.
2.5.1 > T1 | booking_confirmation | The confirmed pick-up time and place.
2.5.2 > T2.3 | demand_responsive_run_sheet | The pick-ups and drop-offs of a run.
2.5.2 > D5.2 | demand_responsive_schedule | The planned demand-responsive runs.
D5.3 > D5.10 | positions_for_punctuality_archive | The departures of every stop, copied each night into the archive.
D5.10 > T8.1 | punctuality_statistics | Punctuality of each route and stop, month by month.
D5 > 4.1.2 | stop_and_route_data | Stops, routes and walking links between stops.
T4 > 3.1.1 | surroundings_sensing | Radar, camera and lidar returns from the vehicle's surroundings.
3.1.1 > 3.2.1 | detected_objects | Objects around the vehicle with their position and speed.
3.1.1 > 3.3.1 | vehicle_ahead_distance | Distance and speed of the vehicle ahead.
T4 > 3.1.2 | road_marking_images | Camera images of the road ahead.
3.1.2 > 3.2.2 | lane_position | The vehicle's position between the lane markings.
3.5.2 > 3.2.1 | cooperative_hazard_warnings | Warnings of hazards received from the roadside and other vehicles.
3.2.1 > T2 | collision_warning | Sound and light that warn the driver of a collision risk.
3.2.2 > T2 | lane_departure_warning | The warning that the vehicle leaves its lane.
3.3.1 > T3 | acceleration_and_braking_demand | Acceleration or braking asked of the engine and brakes.
3.3.2 > 3.6.1 | speed_limit_for_presentation | The speed limit to show as a sign.
T2 > 3.4.1 | driver_behaviour_observations | Steering, eyelid and head movements of the driver.
3.4.1 > T2 | fatigue_alert | The advice to take a break.
T2.2 > 3.4.2 | driving_time_records | Driving and rest times recorded by the tachograph.
3.4.2 > T2.2 | break_reminder | A reminder of the break due, with the nearest truck parking.
3.4.2 > 6.3.2 | rest_period_compliance_data | Driving and rest times for the compliance check.
T3 > 3.5.1 | vehicle_dynamics | Position, speed, heading and braking of the vehicle.
3.5.1 > T3 | cooperative_awareness_messages | The vehicle's status broadcast to the vehicles nearby.
3.5.2 > 3.6.1 | warnings_for_presentation | Warnings to show to the driver.
3.6.1 > T2 | in_vehicle_sign_display | Signs and warnings shown on the vehicle's display.
9.1.2 > 3.7.1 | road_surface_forecast_for_vehicles | The forecast surface state of the road ahead.
3.7.1 > 3.7.2 | domain_exit_warning | The road or weather ahead no longer allows automated driving.
3.7.2 > T2 | takeover_request | The request to the driver to take over control.
3.7.2 > T3 | minimal_risk_manoeuvre_command | Commands that bring the vehicle to a safe stop.
T3 > 3.9.1 | crash_sensor_signals | Signals of the airbag and crash sensors.
3.9.1 > 3.9.2 | crash_detected | A crash with its time and severity.
3.9.2 > 5.1.1 | emergency_call_data_set | Position, direction, time and vehicle data sent with the call.
T2.2 > 3.10.1.1 | platoon_formation_request | A driver's request to form a platoon.
3.10.1.1 > T3.2 | platoon_formation_messages | Messages that bring the trucks into platoon formation.
T3.2 > 3.10.1.2 | join_request_from_truck | A truck's request to join a platoon.
3.10.1.2 > 3.10.2 | new_member_parameters | Braking ability and length of the joining truck.
T2.2 > 3.10.1.3 | leave_platoon_request | A driver's request to leave the platoon.
3.10.2 > 3.10.1.4 | unsafe_gap_condition | Gaps that cannot be kept safely.
3.10.1.4 > T2.2 | platoon_dissolved_notice | The notice to every driver that the platoon is dissolved.
3.10.2 > T3.2 | gap_control_commands | Speed commands that keep the gaps.
T1 > 4.1.1 | trip_request | Origin, destination, time and modes asked for by the traveller.
4.1.1 > 4.1.2 | trip_planning_criteria | The criteria of a multimodal trip.
4.1.1 > 4.1.3 | cycle_trip_criteria | The criteria of a cycle trip.
4.1.2 > T1 | trip_plan | One or more proposed trips with their legs and times.
4.1.2 > 4.2.1 | chosen_route_for_guidance | The route chosen by the traveller.
D7 > 4.1.3 | cycle_network_data | Cycle lanes and quiet streets.
4.1.3 > T1.2 | cycle_route_plan | The proposed cycle route.
D7 > 4.1.4 | footpath_network_data | Footpaths, crossings and steps.
4.3.3 > 4.1.4 | step_free_route_constraints | Places to avoid for a step-free route.
4.1.4 > T1.1 | walking_route_plan | The proposed walking route.
T3.1 > 4.2.1 | vehicle_position_for_guidance | The position of the vehicle.
4.2.1 > T2.1 | turn_by_turn_instructions | The next turns and lanes to take.
4.2.2 > T1 | revised_trip_plan | A new trip proposed after a disruption.
4.2.2 > 4.3.2 | disruption_for_alerts | Disruptions that affect travellers' regular journeys.
T1.1 > 4.2.3 | pedestrian_position | The position of the pedestrian.
4.2.3 > T1.1 | pedestrian_directions | Directions to the next turn on foot.
D1 > 4.3.1 | traffic_conditions_for_travellers | Current traffic conditions of the main roads.
4.3.1 > T1 | travel_information | Traffic, works, incidents and public transport information.
D6 > 4.3.2 | alert_subscriptions | The journeys and channels chosen for alerts.
4.3.2 > T1 | personal_travel_alert | An alert about a regular journey.
T1.4 > 4.3.3 | accessibility_needs | The traveller's needs for access and assistance.
4.3.3 > T1.4 | accessibility_information | Step-free access and assistance along the trip.
T1 > 4.4.1 | registration_details | Name, contact details and chosen password.
4.4.1 > D6 | new_traveller_account | A new account.
4.4.1 > 10.2.2 | traveller_access_rights | The rights of a new registered traveller.
T1 > 4.4.2 | profile_changes | Changes of preferences, language or subscriptions.
4.4.2 > D6 | updated_traveller_profile | The changed profile.
T1.5 > 4.5.1 | shared_vehicle_search | A search for shared vehicles near a place.
4.5.1 > T1.5 | nearby_shared_vehicles | Shared vehicles available near the place.
T1.5 > 4.5.2 | shared_vehicle_booking_request | The booking of a shared vehicle.
4.5.2 > 4.5.3 | booking_authorisation | The booking to unlock.
4.5.3 > T1.5 | unlock_code | The code that unlocks the vehicle.
T1 > 5.1.1 | traveller_emergency_call | An emergency call made by a traveller.
5.1.1 > 5.2.1 | emergency_case | The emergency case opened for a call.
D7 > 5.1.2 | map_data_for_caller_location | The map used to place the caller.
5.1.2 > 5.2.1 | caller_location | The position of the caller.
D17 > 5.2.1 | available_resources | Units available and their positions.
5.2.1 > 5.2.2 | units_to_dispatch | The units selected for an emergency.
5.2.2 > T6 | dispatch_order | The order sent to the responding agency.
5.2.2 > D17 | resource_commitments | Units committed to an emergency.
5.2.2 > 5.2.3 | dispatched_unit_destination | Where the dispatched unit must go.
5.2.3 > T2.4 | emergency_route_guidance | The route to the emergency.
T3.4 > 5.2.4 | emergency_vehicle_position | The position of an emergency vehicle.
5.2.4 > D17 | unit_positions | Latest positions of the units.
T6.2 > 5.3.1 | ambulance_situation_report | The ambulance service's report from the scene.
5.3.1 > T6.3 | police_coordination_request | Requests to the police for traffic control at the scene.
5.3.1 > D3 | incident_response_log | The actions of all agencies at an incident.
6.2.3.1 > 5.3.2 | hazardous_goods_position_for_incident | The hazardous loads near an incident.
5.3.2 > T6.1 | hazardous_load_details | Substances, quantities and handling advice.
T7 > 5.4.1 | evacuation_planning_request | The request to plan the evacuation of an area.
5.4.1 > 5.4.2 | evacuation_plan | Routes, times and traffic measures of an evacuation.
5.4.2 > 1.9.1 | evacuation_sign_messages | Messages for the signs on the evacuation routes.
T9.2 > 6.1.1 | consignment_order | An order to carry goods.
6.1.1 > D11 | freight_orders | The accepted orders.
6.1.2 > 8.2.2 | loading_bay_reservation_request | The loading bay asked for a delivery.
D11 > 6.1.3 | orders_for_consolidation | Orders to the same part of town.
6.1.3 > T9 | consolidated_delivery_rounds | Bundled delivery rounds.
T3.2 > 6.2.1 | goods_vehicle_position | The position of a goods vehicle.
6.2.1 > D12 | fleet_positions | Latest positions of the fleet.
T3.2 > 6.2.2 | cargo_sensor_readings | Temperature and shocks measured in the load space.
6.2.2 > T9.1 | cargo_condition_alert | Cargo conditions out of their limits.
D11 > 6.2.3 | hazardous_consignments | Orders that carry hazardous goods.
6.2.3 > 6.2.3.1 | hazardous_goods_status | The status of each hazardous transport.
6.2.3.1 > T6 | hazardous_goods_tracking_report | Hazardous loads on the road, for the emergency services.
T4 > 6.3.1 | weigh_in_motion_data | Axle loads measured in the road surface.
6.3.1 > 10.3.1 | overweight_vehicle_event | A vehicle over its weight limit.
6.3.2 > T6.3 | driving_hours_infringement | An infringement of the driving hours rules.
T9.1 > 6.3.3 | abnormal_load_permit_application | An application for an abnormal load permit.
6.3.3 > T9.1 | abnormal_load_permit | The permit with its route and times.
T9.1 > 6.4.1 | terminal_slot_request | A request for an arrival slot at a terminal.
6.4.1 > T9.1 | terminal_slot_allocation | The allocated slot.
T3 > 7.1.1 | on_board_unit_identity | The identity read from the on-board unit.
7.1.1 > 7.1.2 | identified_toll_passage | A passage with an identified vehicle.
D9.1 > 7.1.2 | toll_tariffs_for_charging | The tolls of the section passed.
7.1.2 > D10 | toll_transactions | The toll charged for each passage.
T4 > 7.1.3 | licence_plate_images | Images of the licence plate at the toll point.
7.1.3 > 10.3.2 | toll_violation_evidence | The evidence of a passage without payment.
T1.3 > 7.2.1 | ticket_presentation | A ticket or card presented to the validator.
7.2.1 > T1.3 | validation_result | Whether the ticket is valid.
7.2.1 > 7.2.2 | validated_journey_legs | The legs travelled by a card holder.
D9.2 > 7.2.2 | fare_tables_for_charging | The fares of the zones travelled.
7.2.2 > 7.2.3 | computed_fares | The fare of each journey.
D9 > 7.2.3 | capping_rules | The daily and weekly caps.
7.2.3 > D10 | fare_transactions | The fares charged after capping.
T1.4 > 7.2.4 | concession_application | An application for a reduced fare.
7.2.4 > D6 | concession_entitlement | The entitlement granted.
T1 > 7.3.1 | payment_account_application | An application for a payment account.
7.3.1 > T10 | account_verification_request | A request to verify the applicant's bank details.
D10 > 7.3.2 | transactions_for_settlement | Transactions not yet settled.
7.3.2 > T10 | settlement_batch | The transactions sent for clearing.
7.3.3 > T8 | revenue_share_statement | Each operator's share of the revenue.
7.4.1 > 7.1.1 | toll_point_keys | Keys for the toll point equipment.
D9 > D9.1 | toll_tariff_derivation | Toll tariffs derived from the master table of tariffs.
T4 > 8.1.1 | bay_sensor_states | Whether each sensed bay is occupied.
8.1.1 > D8 | space_occupancy | The occupancy of the on-street bays.
T3.1 > 8.1.2 | car_park_barrier_passages | Vehicles passing the barriers of a car park.
8.1.2 > D8 | car_park_counts | Vehicles inside each car park.
8.1.3 > 8.2.1 | availability_forecast | Forecast free spaces.
D8 > 8.2.1 | current_availability | Free spaces now.
8.2.1 > T2.1 | parking_guidance | The way to the car park with free spaces.
T2.1 > 8.2.2 | parking_reservation_request | The reservation asked for by a driver.
8.2.2 > D8 | reserved_spaces | Spaces reserved and their times.
D8 > 8.2.3 | park_and_ride_occupancy | Free spaces at the park and ride sites.
8.2.3 > 4.3.1 | park_and_ride_information | Park and ride information for travellers.
T11.1 > 8.3.1 | permit_check_request | The vehicle whose permit the officer checks.
8.3.1 > T11.1 | permit_status | Whether the vehicle holds a valid permit.
T2 > 8.3.2 | parking_session_start | The start of a parking session.
8.3.2 > D10 | parking_transactions | The parking charges.
8.3.2 > T11 | parking_revenue_summary | The revenue of the parking sessions.
T5 > 9.1.1 | weather_observations_and_forecasts | Observations and forecasts of the weather service.
9.1.1 > D13 | weather_observations | The observations of the road weather stations.
D13 > 9.1.2 | observations_for_surface_forecast | Observations used for the surface forecast.
9.1.2 > 9.3.1 | road_surface_forecast | Forecast ice and water on the road surface.
T4 > 9.2.1 | pollutant_concentrations | Concentrations of nitrogen dioxide and particles.
9.2.1 > D14 | air_quality_measurements | The measured concentrations.
D1 > 9.2.2 | traffic_for_emission_model | Flows and speeds of the links.
9.2.2 > D14 | estimated_emissions | The estimated emissions of each link.
9.2.3 > D14 | noise_measurements | Noise levels measured at the monitored places.
9.3.1 > 9.3.2 | gritting_plan | Routes and times of gritting.
9.3.2 > T3.5 | gritting_route_instructions | The route to grit.
T12.1 > 9.3.3 | inspection_findings | Defects found in an inspection.
9.3.3 > D15 | structure_condition_records | The condition of each structure.
D15 > 9.3.4 | equipment_inventory | The roadside equipment and its maintenance history.
9.3.4 > T12.1 | maintenance_work_orders | The repairs to carry out.
D1 > 10.1.1 | traffic_data_for_archiving | Traffic data older than a day.
10.1.1 > 10.1.2 | archived_data_for_statistics | Archived data for the statistics.
10.1.1 > 10.1.3 | archived_data_for_publication | Archived data for publication.
10.1.2 > T7 | traffic_statistics | Yearly and monthly traffic statistics.
10.1.3 > T14 | open_traffic_data | Traffic data under an open licence.
T7.1 > 10.2.1 | operator_credentials | The operator's user name and password.
10.2.1 > 10.2.3 | authentication_events | Successful and failed log-ons.
10.2.1 > T7.1 | session_token | <null>
10.2.2 > 10.2.1 | access_rights_for_authentication | The rights of the user who logs on.
10.2.3 > D18 | security_audit_records | Security events with their time and source.
T4 > 10.3.1 | red_light_and_speed_camera_data | Images and measurements of the enforcement cameras.
10.3.1 > 10.3.2 | offence_events | Detected offences.
10.3.2 > 10.3.3 | offence_evidence_packages | The evidence of each offence.
10.3.3 > T2 | penalty_notice | The penalty notice sent to the keeper of the vehicle.
D3 > T13 | incident_log_extract | The incidents near the boundary, sent to the neighbouring centre each night.
D12 > T9.1 | fleet_position_feed | Positions of the fleet for the fleet manager's own systems.
D18 > T7 | security_audit_report | The monthly security report.
"""

# ---------------------------------------------------------------------------------------------
# The deliberate shapes, checked below so that a change of the data cannot lose them.

SHAPES = {
    "functions_without_flows": ["3.8.1", "9.4.1", "10.2.4"],
    "datastores_reached_only_through_datastore_flows": ["D5.10"],
    "datastore_without_flows": ["D19"],
    "terminator_without_flows": ["T15"],
    "actor_without_flows": ["T15.1"],
    "unserved_user_need": "8.3.1.2",
    "flow_with_empty_description": "wait_indication",
    "flow_with_null_description": "session_token",
    "missing_end": ("disruption_records_for_replay", "2.3.9"),
    "function_with_one_flow": "9.2.3",
    "datastore_with_one_flow": "D9.2",
}


def end_type(identifier):
    if identifier.startswith("T"):
        return "T"
    if identifier.startswith("D") and identifier[1:2].isdigit():
        return "D"
    return "F"


def parse_flows():
    flows = []
    for line in FLOWS.strip().splitlines():
        ends, name, description = (part.strip() for part in line.split("|"))
        parent, target = (part.strip() for part in ends.split(">"))
        if description == "<empty>":
            description = ""
        elif description == "<null>":
            description = None
        flows.append((len(flows) + 1, name, description, parent, end_type(parent), target, end_type(target)))
    return flows


def topics():
    result = []
    seen = set()
    service_names = dict(SERVICES)
    for user_need, _, _ in USER_NEEDS:
        topic = user_need.rsplit(".", 1)[0]
        if topic not in seen:
            seen.add(topic)
            service = topic.rsplit(".", 1)[0]
            result.append((topic, service, TOPIC_NAMES.get(topic, service_names[service])))
    return result


def check(flows):
    def unique(values, what):
        lowered = [v.lower() for v in values]
        duplicates = sorted({v for v in lowered if lowered.count(v) > 1})
        assert not duplicates, f"duplicate {what}: {duplicates}"

    function_ids = [f[0] for f in FUNCTIONS]
    datastore_ids = [d[0] for d in DATASTORES]
    terminator_ids = [t[0] for t in TERMINATORS]
    actor_ids = [a[0] for a in ACTORS]
    unique(function_ids, "Function identifiers")
    unique(datastore_ids, "Data Store identifiers")
    unique(terminator_ids + actor_ids, "Terminator and Actor identifiers")
    unique([u[0] for u in USER_NEEDS], "User Need identifiers")
    unique([f[1] for f in flows], "Data Flow names")

    assert len(GROUPS) >= 8
    assert len(USER_NEEDS) == 120, len(USER_NEEDS)
    assert len(AREAS) == 10
    assert len(FUNCTIONS) == 150, len(FUNCTIONS)
    assert len(DATASTORES) == 25, len(DATASTORES)
    assert len(flows) == 300, len(flows)
    assert len(TERMINATORS) == 15
    assert len(ACTORS) == 25

    assert all("." not in t for t in terminator_ids)
    assert all(a.find(".") >= 1 for a in actor_ids)
    for identifier in function_ids + [u[0] for u in USER_NEEDS] + datastore_ids:
        assert all(1 <= len(part) <= 3 for part in identifier.split(".")), identifier

    sub_areas = {s[0] for s in SUB_AREAS}
    for function_id in function_ids:
        assert ".".join(function_id.split(".")[:2]) in sub_areas, function_id
    services = {s[0] for s in SERVICES}
    for user_need, _, served_by in USER_NEEDS:
        assert user_need.split(".")[0] in {g[0] for g in GROUPS}, user_need
        assert ".".join(user_need.split(".")[:2]) in services, user_need
        for function_id in served_by:
            assert function_id in function_ids, (user_need, function_id)

    known = {"F": set(function_ids), "D": set(datastore_ids), "T": set(terminator_ids + actor_ids)}
    missing = [(f[1], e) for f in flows for e, t in ((f[3], f[4]), (f[5], f[6])) if e not in known[t]]
    assert missing == [SHAPES["missing_end"]], missing

    def flows_of(element):
        return [f for f in flows if element in (f[3], f[5])]

    for function_id in SHAPES["functions_without_flows"]:
        assert not flows_of(function_id), function_id
    assert sorted(f for f in function_ids if not flows_of(f)) == sorted(SHAPES["functions_without_flows"])
    for datastore_id in SHAPES["datastores_reached_only_through_datastore_flows"]:
        own = flows_of(datastore_id)
        assert own and all(f[4] != "F" and f[6] != "F" for f in own), datastore_id
    for element in SHAPES["datastore_without_flows"] + SHAPES["terminator_without_flows"] + SHAPES["actor_without_flows"]:
        assert not flows_of(element), element
    assert not [u for u in USER_NEEDS if u[0] == SHAPES["unserved_user_need"]][0][2]
    assert len(flows_of(SHAPES["function_with_one_flow"])) == 1
    assert len(flows_of(SHAPES["datastore_with_one_flow"])) == 1
    assert [f for f in flows if f[1] == SHAPES["flow_with_empty_description"]][0][2] == ""
    assert [f for f in flows if f[1] == SHAPES["flow_with_null_description"]][0][2] is None
    assert all(t != "A" for f in flows for t in (f[4], f[6]))


def literal(value):
    if value is None:
        return "NULL"
    if isinstance(value, int):
        return str(value)
    return "'" + value.replace("'", "''") + "'"


def insert(table, columns, rows):
    lines = []
    for row in rows:
        values = ", ".join(literal(v) for v in row)
        lines.append(f"INSERT INTO {table} ({', '.join(columns)}) VALUES ({values});")
    return lines


def requirements_of(name):
    return (f"The function shall {name[0].lower()}{name[1:]}.\n"
            "It shall record the time and source of every result that it passes on.")


def main():
    flows = parse_flows()
    check(flows)

    served = [(u, f) for u, _, functions in USER_NEEDS for f in functions]
    out = [
        "-- Rows of the sample reference architecture. Written by generate_data.py; edit that and run",
        "-- it again rather than changing this file by hand.",
        "BEGIN;",
    ]
    out += insert("UserNeedGroup", ["groupID", "name", "description"], GROUPS)
    out += insert("UserNeedService", ["serviceID", "groupID", "name", "description"],
                  [(s, s.split(".")[0], n, None) for s, n in SERVICES])
    out += insert("UserNeedTopic", ["topicID", "serviceID", "name", "description"],
                  [(t, s, n, None) for t, s, n in topics()])
    out += insert("UserNeed", ["userNeedID", "groupID", "serviceID", "topicID", "description"],
                  [(u, u.split(".")[0], u.rsplit(".", 2)[0], u.rsplit(".", 1)[0], d) for u, d, _ in USER_NEEDS])
    out += insert("FunctionalArea", ["functionalAreaID", "name", "description"],
                  [("Area " + a, n, d) for a, n, d in AREAS])
    out += insert("FunctionalSubArea", ["subAreaID", "functionalAreaID", "name", "description"],
                  [(s, "Area " + s.split(".")[0], n, d) for s, n, d in SUB_AREAS])
    out += insert("Function", ["functionID", "name", "description", "subAreaId", "requirements"],
                  [(f, n, d, ".".join(f.split(".")[:2]), requirements_of(n)) for f, n, d in FUNCTIONS])
    out += insert("RelationUserNeedFunction", ["userNeedID", "functionID"], served)
    out += insert("Datastore", ["datastoreID", "name", "description"], DATASTORES)
    out += insert("Terminator", ["terminatorID", "name", "description"], TERMINATORS)
    out += insert("Actor", ["actorID", "name", "description"], ACTORS)
    out += insert("Dataflow", ["dataflowID", "name", "description", "parentID", "parentType", "targetID", "targetType"],
                  flows)
    out.append("COMMIT;")

    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data.sql")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    print(f"wrote {path}", file=sys.stderr)


if __name__ == "__main__":
    main()
