-- Rows of the sample reference architecture. Written by generate_data.py; edit that and run
-- it again rather than changing this file by hand.
BEGIN;
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('1', 'Traveller information', 'Information that travellers need before and during a journey, whatever the mode.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('2', 'Traffic management', 'Monitoring and control of the road network by the traffic centres.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('3', 'Public transport', 'Planning and running of bus and tram services and information for their passengers.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('4', 'Driver assistance and vehicle safety', 'Support given to the driver by the vehicle and by cooperative services.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('5', 'Emergency and incident handling', 'Handling of emergency calls and coordination of the agencies that respond.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('6', 'Freight and logistics', 'Planning, monitoring and compliance of goods transport.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('7', 'Electronic payment', 'Payment of tolls, fares and parking without cash.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('8', 'Parking', 'Finding, booking, paying for and enforcing parking.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('9', 'Environment and infrastructure', 'Weather, air quality and the condition of the road assets.');
INSERT INTO UserNeedGroup (groupID, name, description) VALUES ('10', 'Data, security and enforcement', 'Archiving and publishing of data and the enforcement of traffic rules.');
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.1', '1', 'Pre-trip information', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.2', '1', 'En-route driver information', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.3', '1', 'Public transport information', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.4', '1', 'Multimodal journey planning', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.5', '1', 'Personal alerts', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.6', '1', 'Cycling', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.7', '1', 'Walking', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.8', '1', 'Accessibility', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.9', '1', 'Road works and events', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('1.10', '1', 'Parking information', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.1', '2', 'Traffic monitoring', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.2', '2', 'Urban traffic control', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.3', '2', 'Motorway control', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.4', '2', 'Incident traffic management', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.5', '2', 'Demand management', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.6', '2', 'Tunnels', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('2.7', '2', 'Cooperation between traffic centres', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('3.1', '3', 'Service planning', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('3.2', '3', 'Operations control', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('3.3', '3', 'Demand-responsive transport', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('4.1', '4', 'Hazard warnings', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('4.2', '4', 'Speed assistance', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('4.3', '4', 'Automated driving', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('4.4', '4', 'Emergency call from vehicles', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('4.5', '4', 'Truck platooning', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('5.1', '5', 'Emergency calls', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('5.2', '5', 'Dispatch', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('5.3', '5', 'Multi-agency response', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('5.4', '5', 'Evacuation', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('6.1', '6', 'Delivery planning', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('6.2', '6', 'Fleet monitoring', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('6.3', '6', 'Compliance', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('6.4', '6', 'Intermodal transfer', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('7.1', '7', 'Tolling', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('7.2', '7', 'Fares', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('7.3', '7', 'Payment accounts', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('8.1', '8', 'Parking guidance', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('8.2', '8', 'Park and ride', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('8.3', '8', 'Parking enforcement and charging', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('9.1', '9', 'Road weather', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('9.2', '9', 'Air quality and noise', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('9.3', '9', 'Asset management', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('10.1', '10', 'Traffic data', NULL);
INSERT INTO UserNeedService (serviceID, groupID, name, description) VALUES ('10.2', '10', 'Enforcement', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.1.1', '1.1', 'Journey conditions', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.2.1', '1.2', 'Roadside signs', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.2.2', '1.2', 'In-vehicle information', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.3.1', '1.3', 'Real-time passenger information', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.4.1', '1.4', 'Multimodal journey planning', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.5.1', '1.5', 'Personal alerts', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.6.1', '1.6', 'Cycling', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.7.1', '1.7', 'Walking', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.8.1', '1.8', 'Accessibility', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.9.1', '1.9', 'Works and events notices', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('1.10.1', '1.10', 'Parking information', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.1.1', '2.1', 'Network state', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.2.1', '2.2', 'Signal control', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.3.1', '2.3', 'Motorway control', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.4.1', '2.4', 'Incident traffic management', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.5.1', '2.5', 'Demand management', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.6.1', '2.6', 'Tunnels', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('2.7.1', '2.7', 'Cooperation between traffic centres', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('3.1.1', '3.1', 'Service planning', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('3.2.1', '3.2', 'Vehicle and service control', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('3.3.1', '3.3', 'Demand-responsive transport', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('4.1.1', '4.1', 'Hazard warnings', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('4.2.1', '4.2', 'Speed assistance', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('4.3.1', '4.3', 'Automated driving', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('4.4.1', '4.4', 'Emergency call from vehicles', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('4.5.1', '4.5', 'Truck platooning', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('5.1.1', '5.1', 'Emergency calls', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('5.2.1', '5.2', 'Dispatch', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('5.3.1', '5.3', 'Multi-agency response', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('5.4.1', '5.4', 'Evacuation', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('6.1.1', '6.1', 'Delivery planning', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('6.2.1', '6.2', 'Fleet monitoring', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('6.3.1', '6.3', 'Compliance', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('6.4.1', '6.4', 'Intermodal transfer', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('7.1.1', '7.1', 'Tolling', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('7.2.1', '7.2', 'Fares', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('7.3.1', '7.3', 'Payment accounts', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('8.1.1', '8.1', 'Parking guidance', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('8.2.1', '8.2', 'Park and ride', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('8.3.1', '8.3', 'Parking enforcement and charging', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('9.1.1', '9.1', 'Road weather', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('9.2.1', '9.2', 'Air quality and noise', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('9.3.1', '9.3', 'Asset management', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('10.1.1', '10.1', 'Traffic data', NULL);
INSERT INTO UserNeedTopic (topicID, serviceID, name, description) VALUES ('10.2.1', '10.2', 'Enforcement', NULL);
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.1', '1', '1.1', '1.1.1', 'The traveller can obtain, before starting a journey, the current traffic conditions on the roads they intend to use.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.2', '1', '1.1', '1.1.1', 'The traveller can obtain the expected journey time by car between two places for a chosen departure time.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.3', '1', '1.1', '1.1.1', 'The traveller is told of planned road works that affect the intended route.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.4', '1', '1.1', '1.1.1', 'The traveller can obtain the weather conditions likely to affect the journey.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.5', '1', '1.1', '1.1.1', 'The traveller can obtain information on incidents currently affecting the road network.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.6', '1', '1.1', '1.1.1', 'The traveller receives the information in the language of their choice.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.7', '1', '1.1', '1.1.1', 'The traveller receives the information through the channel of their choice: web site, mobile application, telephone or radio.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.8', '1', '1.1', '1.1.1', 'The traveller is told of major events that are likely to cause congestion.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.9', '1', '1.1', '1.1.1', 'The traveller can compare the expected journey times of alternative departure times.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.1.1.10', '1', '1.1', '1.1.1', 'The traveller can rely on traffic information that is no older than five minutes.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.2.1.1', '1', '1.2', '1.2.1', 'The driver is informed by roadside signs of congestion and queues ahead.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.2.1.2', '1', '1.2', '1.2.1', 'The driver sees the same speed limit on the roadside signs and in the vehicle.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.2.2.1', '1', '1.2', '1.2.2', 'The driver receives in-vehicle warnings of hazards on the road ahead.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.2.2.2', '1', '1.2', '1.2.2', 'The driver receives turn-by-turn guidance that takes account of live traffic.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.3.1.1', '1', '1.3', '1.3.1', 'The passenger can see at the stop when the next vehicles will arrive.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.3.1.2', '1', '1.3', '1.3.1', 'The passenger is informed on board of the next stop and of the connections there.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.4.1.1', '1', '1.4', '1.4.1', 'The traveller can plan a door-to-door journey that combines several modes, shared vehicles included.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.4.1.2', '1', '1.4', '1.4.1', 'The traveller can ask for the journey with the fewest changes.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.5.1.1', '1', '1.5', '1.5.1', 'The traveller is alerted when a disruption affects a regular journey.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.5.1.2', '1', '1.5', '1.5.1', 'The traveller can choose when and how alerts are sent.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.6.1.1', '1', '1.6', '1.6.1', 'The cyclist can plan a route that prefers cycle lanes and quiet streets.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.6.1.2', '1', '1.6', '1.6.1', 'The cyclist gets a "green wave" along the main cycle corridors.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.7.1.1', '1', '1.7', '1.7.1', 'The pedestrian can be guided on foot to a destination.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.7.1.2', '1', '1.7', '1.7.1', 'The pedestrian does not wait unduly at signal-controlled crossings.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.8.1.1', '1', '1.8', '1.8.1', 'The traveller with reduced mobility can plan a step-free journey.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.8.1.2', '1', '1.8', '1.8.1', 'The traveller with reduced mobility is given more time to cross at signals.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.1', '1', '1.9', '1.9.1', 'The traveller is told of road works at least a week before they start.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.2', '1', '1.9', '1.9.1', 'The traveller is told how long road works are expected to last.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.3', '1', '1.9', '1.9.1', 'Diversion routes around road works are signed on the road.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.4', '1', '1.9', '1.9.1', 'Road closures for public events are published in advance.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.5', '1', '1.9', '1.9.1', 'The works promoter can apply for a works permit electronically.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.6', '1', '1.9', '1.9.1', 'Road works on neighbouring networks are coordinated so that parallel routes are not closed at the same time.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.7', '1', '1.9', '1.9.1', 'The haulier is told of works that restrict heavy or wide vehicles.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.8', '1', '1.9', '1.9.1', 'The public transport operator is told of works that affect bus routes.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.9', '1', '1.9', '1.9.1', 'The emergency services are told of closures that affect their response routes.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.9.1.10', '1', '1.9', '1.9.1', 'The media receive road works bulletins that they can publish as they are.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.10.1.1', '1', '1.10', '1.10.1', 'The driver can find out, before arriving, where parking spaces are free.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('1.10.1.2', '1', '1.10', '1.10.1', 'The driver can see the availability at park and ride sites on the way into town.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.1.1.1', '2', '2.1', '2.1.1', 'The operator knows the current traffic state of every main road.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.1.1.2', '2', '2.1', '2.1.1', 'The operator is warned when detectors deliver implausible data.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.1.1.3', '2', '2.1', '2.1.1', 'The operator can see a forecast of the traffic for the next hour.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.2.1.1', '2', '2.2', '2.2.1', 'Signal timings adapt to the traffic actually present at the junction.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.2.1.2', '2', '2.2', '2.2.1', 'The operator can define and edit signal plans.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.2.1.3', '2', '2.2', '2.2.1', 'Signal faults are detected and reported without waiting for a complaint.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.2.1.4', '2', '2.2', '2.2.1', 'The timings actually run at each junction are recorded.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.3.1.1', '2', '2.3', '2.3.1', 'Speed limits on the motorways adapt to congestion and weather.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.3.1.2', '2', '2.3', '2.3.1', 'Ramp metering keeps the main carriageway flowing.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.3.1.3', '2', '2.3', '2.3.1', 'Lanes can be closed and opened again quickly, the hard shoulder included.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.4.1.1', '2', '2.4', '2.4.1', 'Incidents on monitored roads are detected within two minutes.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.4.1.2', '2', '2.4', '2.4.1', 'The operator is offered a response plan for each verified incident.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.4.1.3', '2', '2.4', '2.4.1', 'Lanes reopen as soon as the scene of an incident is cleared.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.5.1.1', '2', '2.5', '2.5.1', 'Access to sensitive areas can be restricted by vehicle type and time of day.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.5.1.2', '2', '2.5', '2.5.1', 'Polluting vehicles can be kept out of a low emission zone.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.6.1.1', '2', '2.6', '2.6.1', 'Faults of tunnel equipment are shown to the tunnel operator at once.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.6.1.2', '2', '2.6', '2.6.1', 'A tunnel can be closed to traffic within one minute of a fire alarm.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.7.1.1', '2', '2.7', '2.7.1', 'Traffic data are exchanged with the neighbouring traffic centres.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('2.7.1.2', '2', '2.7', '2.7.1', 'Diversions that cross a boundary are agreed with the neighbouring centre.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.1.1.1', '3', '3.1', '3.1.1', 'The operator plans routes and timetables from demand and road travel times.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.1.1.2', '3', '3.1', '3.1.1', 'Vehicles and crews are scheduled so that every trip is covered.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.1.1.3', '3', '3.1', '3.1.1', 'Timetables are published as open data.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.2.1.1', '3', '3.2', '3.2.1', 'The controller sees where every vehicle is and how late it runs.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.2.1.2', '3', '3.2', '3.2.1', 'Late buses are given priority at traffic signals.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.2.1.3', '3', '3.2', '3.2.1', 'The controller can instruct drivers during disruptions.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.2.1.4', '3', '3.2', '3.2.1', 'Connections are held when a feeder vehicle runs a little late.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.3.1.1', '3', '3.3', '3.3.1', 'Travellers can book a demand-responsive trip up to one hour ahead.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('3.3.1.2', '3', '3.3', '3.3.1', 'The passenger load of every trip is known.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.1.1.1', '4', '4.1', '4.1.1', 'The driver is warned of a collision risk in time to react.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.1.1.2', '4', '4.1', '4.1.1', 'The driver is warned when the vehicle leaves its lane unintentionally.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.1.1.3', '4', '4.1', '4.1.1', 'The driver is warned of signs of fatigue.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.2.1.1', '4', '4.2', '4.2.1', 'The vehicle keeps a safe distance to the vehicle ahead.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.2.1.2', '4', '4.2', '4.2.1', 'The driver always knows the speed limit in force.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.3.1.1', '4', '4.3', '4.3.1', 'Automated driving is used only where the road and weather conditions allow it.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.3.1.2', '4', '4.3', '4.3.1', 'The driver is asked to take over control in good time.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.4.1.1', '4', '4.4', '4.4.1', 'After a crash an emergency call is made automatically, with the vehicle''s position.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.4.1.2', '4', '4.4', '4.4.1', 'The vehicle''s data around a crash are kept for the investigation.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.5.1.1', '4', '4.5', '4.5.1', 'Trucks can form, join and leave platoons safely.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('4.5.1.2', '4', '4.5', '4.5.1', 'A platoon is dissolved when the gaps become unsafe.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.1.1.1', '5', '5.1', '5.1.1', 'Every emergency call is answered and the caller is located.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.1.1.2', '5', '5.1', '5.1.1', 'Emergency calls from tunnels are passed on without delay.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.2.1.1', '5', '5.2', '5.2.1', 'The nearest suitable unit is dispatched to an emergency.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.2.1.2', '5', '5.2', '5.2.1', 'Emergency vehicles are routed around congestion.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.2.1.3', '5', '5.2', '5.2.1', 'Emergency vehicles get green signals along their route.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.3.1.1', '5', '5.3', '5.3.1', 'All agencies at an incident share one picture of the situation.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.3.1.2', '5', '5.3', '5.3.1', 'Fire crews know which hazardous goods are involved before they arrive.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.4.1.1', '5', '5.4', '5.4.1', 'The evacuation of an area can be planned and run with traffic measures.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('5.4.1.2', '5', '5.4', '5.4.1', 'The public is told quickly where to go during an evacuation.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.1.1.1', '6', '6.1', '6.1.1', 'Deliveries are planned within the time windows of the receiver.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.1.1.2', '6', '6.1', '6.1.1', 'Loading bays can be booked in advance.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.1.1.3', '6', '6.1', '6.1.1', 'Urban deliveries are bundled to reduce the number of truck trips.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.2.1.1', '6', '6.2', '6.2.1', 'The fleet manager knows where every vehicle is.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.2.1.2', '6', '6.2', '6.2.1', 'The fleet manager is told when cargo conditions leave their limits.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.2.1.3', '6', '6.2', '6.2.1', 'Hazardous goods are tracked during the whole transport.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.3.1.1', '6', '6.3', '6.3.1', 'Overweight vehicles are detected without stopping all traffic.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.3.1.2', '6', '6.3', '6.3.1', 'Driving hours are checked against the rules.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.3.1.3', '6', '6.3', '6.3.1', 'Permits for abnormal loads are issued electronically.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('6.4.1.1', '6', '6.4', '6.4.1', 'Trucks arrive at the freight terminals in agreed time slots.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.1.1.1', '7', '7.1', '7.1.1', 'Tolls are charged without stopping the vehicle.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.1.1.2', '7', '7.1', '7.1.1', 'Vehicles that pass a toll point without paying are identified.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.2.1.1', '7', '7.2', '7.2.1', 'The passenger pays the correct fare for each journey.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.2.1.2', '7', '7.2', '7.2.1', 'The daily spending on fares is capped.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.2.1.3', '7', '7.2', '7.2.1', 'Concessionary travellers travel at the reduced rate.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.3.1.1', '7', '7.3', '7.3.1', 'One payment account serves tolls, fares and parking.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('7.3.1.2', '7', '7.3', '7.3.1', 'Operators receive their share of the revenue every week.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.1.1.1', '8', '8.1', '8.1.1', 'The driver is guided to a car park with free spaces.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.1.1.2', '8', '8.1', '8.1.1', 'The driver can reserve a parking space before arrival.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.2.1.1', '8', '8.2', '8.2.1', 'Park and ride sites are advertised when the road into town is congested.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.3.1.1', '8', '8.3', '8.3.1', 'Parking permits can be checked on the street.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.3.1.2', '8', '8.3', '8.3.1', 'Holders of a disabled person''s badge can find the reserved bays near their destination.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('8.3.1.3', '8', '8.3', '8.3.1', 'Parking can be paid by the minute.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.1.1.1', '9', '9.1', '9.1.1', 'The road operator knows where roads are icy or about to freeze.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.1.1.2', '9', '9.1', '9.1.1', 'Gritting is planned from the road surface forecast.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.2.1.1', '9', '9.2', '9.2.1', 'The air quality near main roads is measured continuously.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.2.1.2', '9', '9.2', '9.2.1', 'The share of traffic in air pollution is estimated.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.2.1.3', '9', '9.2', '9.2.1', 'Traffic noise is measured at the "hot spots" that residents name.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.3.1.1', '9', '9.3', '9.3.1', 'Structures are inspected and their condition is recorded.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('9.3.1.2', '9', '9.3', '9.3.1', 'Faulty roadside equipment is repaired quickly.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('10.1.1.1', '10', '10.1', '10.1.1', 'Traffic data are archived for later analysis and reporting.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('10.1.1.2', '10', '10.1', '10.1.1', 'Traffic data are published as open data.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('10.2.1.1', '10', '10.2', '10.2.1', 'Traffic offences are detected and can be proven.');
INSERT INTO UserNeed (userNeedID, groupID, serviceID, topicID, description) VALUES ('10.2.1.2', '10', '10.2', '10.2.1', 'Penalty notices are sent to the keeper of the vehicle.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 1', 'Manage traffic', 'Monitoring and control of urban and inter-urban road traffic.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 2', 'Manage public transport operations', 'Planning, control and passenger information of public transport services.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 3', 'Support the driver''s tasks', 'In-vehicle and cooperative functions that assist or replace the driver.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 4', 'Provide traveller journey assistance', 'Trip planning, guidance and travel information for every mode.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 5', 'Manage emergencies', 'Handling of emergency calls, dispatch and multi-agency response.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 6', 'Manage freight and fleet operations', 'Planning, monitoring and compliance of goods vehicles and their loads.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 7', 'Provide electronic payment', 'Charging, collection and settlement of tolls, fares and other payments.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 8', 'Manage parking', 'Monitoring, guidance, reservation and enforcement of parking.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 9', 'Monitor environment and infrastructure', 'Road weather, air quality and the maintenance of the road assets.');
INSERT INTO FunctionalArea (functionalAreaID, name, description) VALUES ('Area 10', 'Provide support services', 'Data archiving and publication, system security and law enforcement support.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.1', 'Area 1', 'Monitor traffic conditions', 'Collection, validation and estimation of the state of the road network.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.2', 'Area 1', 'Manage urban traffic signals', 'Definition and real-time control of the signal-controlled junctions.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.3', 'Area 1', 'Manage inter-urban traffic', 'Control of the motorways by speed limits, ramp metering and lane use.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.4', 'Area 1', 'Manage incidents on the road network', 'Detection, verification and clearance of incidents.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.5', 'Area 1', 'Manage demand', 'Strategies and restrictions that shape the demand for road traffic.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.6', 'Area 1', 'Manage road works', 'Planning, coordination and publication of road works.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.7', 'Area 1', 'Provide information to operators', 'Displays and reports for the staff of the traffic centre.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.8', 'Area 1', 'Manage tunnels and bridges', 'Safety equipment and closures of tunnels and bridges.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.9', 'Area 1', 'Manage variable message signs', 'Composition, setting and monitoring of sign messages.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('1.10', 'Area 1', 'Exchange data with other traffic centres', 'Data exchange and joint strategies with neighbouring centres.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('2.1', 'Area 2', 'Plan services', 'Routes, timetables and the schedules of vehicles and crews.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('2.2', 'Area 2', 'Monitor vehicles', 'Location, schedule adherence and loads of public transport vehicles.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('2.3', 'Area 2', 'Control operations', 'Handling of disruptions and communication with drivers.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('2.4', 'Area 2', 'Provide passenger information', 'Arrival predictions and information at stops and on board.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('2.5', 'Area 2', 'Manage demand-responsive services', 'Bookings and trip planning of on-demand services.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.1', 'Area 3', 'Monitor the vehicle''s surroundings', 'Detection of objects and lane markings around the vehicle.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.2', 'Area 3', 'Warn the driver', 'Warnings of collision and lane departure.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.3', 'Area 3', 'Assist speed control', 'Cruise control and speed limit information.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.4', 'Area 3', 'Monitor the driver', 'Detection of fatigue and management of driving and rest times.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.5', 'Area 3', 'Exchange cooperative messages', 'Messages exchanged between vehicles and with the roadside.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.6', 'Area 3', 'Provide in-vehicle signage', 'Presentation of signs and warnings inside the vehicle.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.7', 'Area 3', 'Support automated driving', 'Supervision of automated driving and hand-over to the driver.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.8', 'Area 3', 'Record vehicle events', 'Recording of vehicle data around critical events.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.9', 'Area 3', 'Provide emergency call', 'Crash detection and the emergency call from the vehicle.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('3.10', 'Area 3', 'Manage vehicle platooning', 'Formation, supervision and dissolution of truck platoons.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('4.1', 'Area 4', 'Plan trips', 'Computation of trips for every mode from the traveller''s criteria.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('4.2', 'Area 4', 'Guide trips', 'Guidance along the trip and re-planning on disruption.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('4.3', 'Area 4', 'Provide travel information', 'General and personalised travel information.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('4.4', 'Area 4', 'Manage traveller accounts', 'Registration and profiles of travellers.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('4.5', 'Area 4', 'Support shared mobility', 'Search, booking and unlocking of shared vehicles.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('5.1', 'Area 5', 'Receive emergency calls', 'Reception and location of emergency calls.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('5.2', 'Area 5', 'Dispatch', 'Selection, dispatch, routing and tracking of emergency units.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('5.3', 'Area 5', 'Coordinate response', 'Coordination of the agencies at an incident.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('5.4', 'Area 5', 'Manage major events and evacuation', 'Planning and running of evacuations.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('6.1', 'Area 6', 'Plan freight', 'Planning of deliveries and of loading bays.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('6.2', 'Area 6', 'Monitor fleet', 'Tracking of goods vehicles and of their loads.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('6.3', 'Area 6', 'Manage compliance', 'Weight, driving hours and permits of goods vehicles.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('6.4', 'Area 6', 'Manage intermodal transfer', 'Time slots at freight terminals.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('7.1', 'Area 7', 'Manage tolls', 'Identification, charging and enforcement at toll points.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('7.2', 'Area 7', 'Manage fares', 'Validation, fare computation, capping and concessions.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('7.3', 'Area 7', 'Manage payment accounts', 'Accounts, settlement and the sharing of revenue.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('7.4', 'Area 7', 'Protect payment data', 'Security keys of the payment equipment.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('8.1', 'Area 8', 'Monitor parking', 'Occupancy of parking spaces and car parks.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('8.2', 'Area 8', 'Guide to parking', 'Guidance, reservation and park and ride.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('8.3', 'Area 8', 'Enforce parking', 'Permit checks and parking charges.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('9.1', 'Area 9', 'Monitor weather', 'Road weather observations and forecasts.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('9.2', 'Area 9', 'Monitor emissions', 'Air quality, emissions and noise.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('9.3', 'Area 9', 'Maintain infrastructure', 'Winter maintenance, inspection and repair.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('9.4', 'Area 9', 'Manage asset inventory', 'The register of the road assets.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('10.1', 'Area 10', 'Manage data', 'Archiving, statistics and open data.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('10.2', 'Area 10', 'Manage system security', 'Users, access rights, security logs and time.');
INSERT INTO FunctionalSubArea (subAreaID, functionalAreaID, name, description) VALUES ('10.3', 'Area 10', 'Support law enforcement', 'Detection and processing of traffic offences.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.1.1', 'Collect traffic detector data', 'Gathers the measurements of the road-side detectors and of probe vehicles.', '1.1', 'The function shall collect traffic detector data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.1.2', 'Validate traffic data', 'Checks the plausibility of the raw measurements and flags faulty detectors.', '1.1', 'The function shall validate traffic data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.1.3', 'Estimate current traffic state', 'Computes speeds, travel times and levels of service for every link.', '1.1', 'The function shall estimate current traffic state.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.1.4', 'Forecast traffic state', 'Predicts the traffic state for the next hour from current and historic data.', '1.1', 'The function shall forecast traffic state.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.1', 'Define signal plans', 'Lets the operator define the stages, intergreens and offsets of each junction.', '1.2', 'The function shall define signal plans.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.2', 'Select signal plan', 'Chooses the signal plan that suits the traffic state.', '1.2', 'The function shall select signal plan.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.3', 'Compute green splits', 'Adapts the green time of each stage to the queues measured at the junction.', '1.2', 'The function shall compute green splits.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.4', 'Coordinate adjacent junctions', 'Keeps the offsets between neighbouring junctions so that platoons pass.', '1.2', 'The function shall coordinate adjacent junctions.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.5', 'Provide public transport priority', 'Grants extra green time to late buses and trams.', '1.2', 'The function shall provide public transport priority.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.6', 'Provide emergency vehicle pre-emption', 'Clears the way for emergency vehicles at the junctions of their route.', '1.2', 'The function shall provide emergency vehicle pre-emption.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.7', 'Manage pedestrian crossings', 'Serves pedestrian demand, with longer crossing times where they are asked for.', '1.2', 'The function shall manage pedestrian crossings.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.8', 'Detect signal equipment faults', 'Detects failed lamps and controllers and reports them.', '1.2', 'The function shall detect signal equipment faults.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.9', 'Log signal timings', 'Records the timings actually run at every junction.', '1.2', 'The function shall log signal timings.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.2.10', 'Provide "green wave" for cyclists', 'Times the signals of a cycle corridor so that cyclists at a steady speed meet green.', '1.2', 'The function shall provide "green wave" for cyclists.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.3.1', 'Set variable speed limits', 'Sets the speed limits of the motorway sections from traffic and weather.', '1.3', 'The function shall set variable speed limits.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.3.2', 'Control ramp metering', 'Meters the traffic entering the motorway from the slip roads.', '1.3', 'The function shall control ramp metering.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.3.3', 'Manage lane use', 'Opens and closes lanes with lane control signals.', '1.3', 'The function shall manage lane use.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.3.4', 'Manage hard shoulder running', 'Opens the hard shoulder to traffic during congestion.', '1.3', 'The function shall manage hard shoulder running.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.4.1', 'Detect incidents', 'Detects possible incidents from the traffic state and from drivers'' reports.', '1.4', 'The function shall detect incidents.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.4.2', 'Verify incidents', 'Confirms or rejects suspected incidents.', '1.4', 'The function shall verify incidents.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.4.3', 'Plan incident response', 'Proposes traffic measures for a verified incident.', '1.4', 'The function shall plan incident response.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.4.4', 'Clear incident', 'Restores normal operation once the scene is cleared.', '1.4', 'The function shall clear incident.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.5.1', 'Define demand management strategy', 'Turns the transport policy into rules for restrictions and zones.', '1.5', 'The function shall define demand management strategy.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.5.2', 'Apply access restrictions', 'Checks vehicles entering restricted areas against the rules.', '1.5', 'The function shall apply access restrictions.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.5.3', 'Manage low emission zone', 'Keeps vehicles of low emission classes out of the zone.', '1.5', 'The function shall manage low emission zone.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.6.1', 'Plan road works', 'Receives works applications and schedules the works.', '1.6', 'The function shall plan road works.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.6.2', 'Coordinate road works', 'Avoids conflicting works and grants works permits.', '1.6', 'The function shall coordinate road works.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.6.3', 'Publish road works information', 'Publishes planned and current works to travellers and the media.', '1.6', 'The function shall publish road works information.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.7.1', 'Display network status', 'Shows the operator the state of the network and the open incidents.', '1.7', 'The function shall display network status.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.7.2', 'Produce operator''s reports', 'Produces the daily and monthly reports of the traffic centre.', '1.7', 'The function shall produce operator''s reports.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.8.1', 'Monitor tunnel safety equipment', 'Watches the sensors and safety equipment of the tunnels.', '1.8', 'The function shall monitor tunnel safety equipment.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.8.2', 'Control tunnel ventilation', 'Runs the tunnel fans according to air quality and the operator''s choice.', '1.8', 'The function shall control tunnel ventilation.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.8.3', 'Close tunnel or bridge', 'Closes a tunnel or bridge to traffic and raises the alarm.', '1.8', 'The function shall close tunnel or bridge.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.9.1', 'Compose sign messages', 'Builds sign messages from the library or from free text.', '1.9', 'The function shall compose sign messages.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.9.2', 'Set sign messages', 'Sends the messages to the variable message signs.', '1.9', 'The function shall set sign messages.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.9.3', 'Monitor sign status', 'Checks that the signs show what was set.', '1.9', 'The function shall monitor sign status.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.10.1', 'Exchange traffic data', 'Sends and receives traffic data across the boundaries of the network.', '1.10', 'The function shall exchange traffic data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('1.10.2', 'Agree cross-boundary strategies', 'Agrees diversions and measures with the neighbouring centres.', '1.10', 'The function shall agree cross-boundary strategies.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.1.1', 'Plan routes and timetables', 'Designs routes and timetables from demand and road travel times.', '2.1', 'The function shall plan routes and timetables.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.1.2', 'Schedule vehicles and crews', 'Assigns vehicles and crews to the planned trips.', '2.1', 'The function shall schedule vehicles and crews.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.1.3', 'Publish timetables', 'Publishes the timetables to travellers and as open data.', '2.1', 'The function shall publish timetables.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.2.1', 'Track vehicle location', 'Follows the position of every public transport vehicle.', '2.2', 'The function shall track vehicle location.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.2.2', 'Compare with schedule', 'Computes how early or late every vehicle runs.', '2.2', 'The function shall compare with schedule.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.2.3', 'Request junction priority', 'Asks the signal control for priority when a vehicle runs late.', '2.2', 'The function shall request junction priority.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.2.4', 'Count passengers on board', 'Counts the passengers boarding and alighting at each stop.', '2.2', 'The function shall count passengers on board.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.3.1', 'Manage service disruptions', 'Decides on detours, short workings and extra vehicles.', '2.3', 'The function shall manage service disruptions.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.3.2', 'Communicate with drivers', 'Carries instructions and messages between controllers and drivers.', '2.3', 'The function shall communicate with drivers.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.3.3', 'Manage connections', 'Holds vehicles so that passengers can make their connections.', '2.3', 'The function shall manage connections.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.4.1', 'Predict arrival times', 'Predicts the arrival of every vehicle at its next stops.', '2.4', 'The function shall predict arrival times.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.4.2', 'Provide stop information', 'Shows the next departures on the displays at the stops.', '2.4', 'The function shall provide stop information.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.4.3', 'Provide on-board information', 'Shows the next stops and connections inside the vehicle.', '2.4', 'The function shall provide on-board information.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.4.4', 'Announce stop', 'Announces the next stop by voice.', '2.4', 'The function shall announce stop.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.5.1', 'Take trip bookings', 'Takes bookings for demand-responsive trips.', '2.5', 'The function shall take trip bookings.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('2.5.2', 'Plan demand-responsive trips', 'Plans the runs that serve the booked trips.', '2.5', 'The function shall plan demand-responsive trips.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.1.1', 'Detect obstacles', 'Detects vehicles, pedestrians and objects around the vehicle.', '3.1', 'The function shall detect obstacles.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.1.2', 'Detect lane markings', 'Finds the lane markings and the vehicle''s position in the lane.', '3.1', 'The function shall detect lane markings.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.2.1', 'Warn of collision risk', 'Warns the driver of an imminent collision.', '3.2', 'The function shall warn of collision risk.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.2.2', 'Warn of lane departure', 'Warns the driver when the vehicle drifts out of its lane.', '3.2', 'The function shall warn of lane departure.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.3.1', 'Adapt cruise speed', 'Keeps the set speed and the distance to the vehicle ahead.', '3.3', 'The function shall adapt cruise speed.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.3.2', 'Inform driver of speed limit', 'Tells the driver the speed limit in force.', '3.3', 'The function shall inform driver of speed limit.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.4.1', 'Detect driver fatigue', 'Detects signs of fatigue in the driver''s behaviour.', '3.4', 'The function shall detect driver fatigue.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.4.2', 'Manage drivers'' rest periods', 'Keeps track of driving and rest times and reminds the driver of breaks.', '3.4', 'The function shall manage drivers'' rest periods.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.5.1', 'Broadcast vehicle status', 'Broadcasts the vehicle''s position, speed and heading to its neighbours.', '3.5', 'The function shall broadcast vehicle status.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.5.2', 'Receive roadside warnings', 'Receives warnings from the roadside and from other vehicles.', '3.5', 'The function shall receive roadside warnings.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.6.1', 'Present in-vehicle signs', 'Shows signs and warnings on the vehicle''s display.', '3.6', 'The function shall present in-vehicle signs.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.7.1', 'Check operational design domain', 'Checks that road and weather allow automated driving.', '3.7', 'The function shall check operational design domain.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.7.2', 'Hand control back to driver', 'Asks the driver to take over and brings the vehicle to a safe stop if nobody does.', '3.7', 'The function shall hand control back to driver.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.8.1', 'Record event data', 'Keeps the vehicle''s data of the seconds around a critical event.', '3.8', 'The function shall record event data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.9.1', 'Detect crash', 'Detects a crash from the vehicle''s sensors.', '3.9', 'The function shall detect crash.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.9.2', 'Send emergency call', 'Calls the emergency centre with the minimum set of data.', '3.9', 'The function shall send emergency call.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.10.1.1', 'Form platoon', 'Forms a platoon of trucks that agree to drive together.', '3.10', 'The function shall form platoon.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.10.1.2', 'Join platoon', 'Lets a truck join an existing platoon.', '3.10', 'The function shall join platoon.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.10.1.3', 'Leave platoon', 'Lets a truck leave the platoon safely.', '3.10', 'The function shall leave platoon.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.10.1.4', 'Dissolve platoon', 'Dissolves the platoon when it can no longer drive safely.', '3.10', 'The function shall dissolve platoon.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('3.10.2', 'Monitor platoon gaps', 'Keeps the gaps between the trucks of a platoon.', '3.10', 'The function shall monitor platoon gaps.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.1.1', 'Collect traveller preferences', 'Takes the traveller''s request and stored preferences.', '4.1', 'The function shall collect traveller preferences.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.1.2', 'Compute multimodal route', 'Computes trips that combine public transport, car and walking.', '4.1', 'The function shall compute multimodal route.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.1.3', 'Compute cycle route', 'Computes routes for cyclists.', '4.1', 'The function shall compute cycle route.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.1.4', 'Compute walking route', 'Computes routes on foot, step-free where asked.', '4.1', 'The function shall compute walking route.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.2.1', 'Guide the driver en route', 'Gives the driver turn-by-turn guidance.', '4.2', 'The function shall guide the driver en route.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.2.2', 'Re-plan trip on disruption', 'Re-plans a trip when a disruption affects it.', '4.2', 'The function shall re-plan trip on disruption.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.2.3', 'Guide pedestrians', 'Guides pedestrians along their route.', '4.2', 'The function shall guide pedestrians.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.3.1', 'Provide pre-trip information', 'Provides traffic, works, incident and event information.', '4.3', 'The function shall provide pre-trip information.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.3.2', 'Provide personalised alerts', 'Sends alerts about the traveller''s regular journeys.', '4.3', 'The function shall provide personalised alerts.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.3.3', 'Provide accessibility information', 'Provides information on step-free access and assistance.', '4.3', 'The function shall provide accessibility information.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.4.1', 'Register traveller', 'Registers a traveller and opens an account.', '4.4', 'The function shall register traveller.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.4.2', 'Manage traveller profile', 'Keeps the traveller''s preferences, language and subscriptions.', '4.4', 'The function shall manage traveller profile.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.5.1', 'Locate shared vehicles', 'Finds the shared cars, bicycles and scooters near the traveller.', '4.5', 'The function shall locate shared vehicles.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.5.2', 'Book shared vehicle', 'Books a shared vehicle and charges for its use.', '4.5', 'The function shall book shared vehicle.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('4.5.3', 'Unlock shared vehicle', 'Unlocks the booked vehicle for the traveller.', '4.5', 'The function shall unlock shared vehicle.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.1.1', 'Receive emergency call', 'Answers emergency calls from people, vehicles and tunnels.', '5.1', 'The function shall receive emergency call.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.1.2', 'Locate caller', 'Finds the position of the caller on the map.', '5.1', 'The function shall locate caller.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.2.1', 'Select responding units', 'Selects the units best placed to respond.', '5.2', 'The function shall select responding units.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.2.2', 'Dispatch units', 'Sends the dispatch orders and records the commitments.', '5.2', 'The function shall dispatch units.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.2.3', 'Route emergency vehicles', 'Routes emergency vehicles around congestion.', '5.2', 'The function shall route emergency vehicles.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.2.4', 'Track emergency units', 'Follows the position of the emergency units.', '5.2', 'The function shall track emergency units.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.3.1', 'Coordinate agencies', 'Builds a common picture of the incident for all agencies.', '5.3', 'The function shall coordinate agencies.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.3.2', 'Manage hazardous goods incidents', 'Provides the details of hazardous loads involved in an incident.', '5.3', 'The function shall manage hazardous goods incidents.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.4.1', 'Plan evacuation', 'Plans the evacuation of an area and the routes out of it.', '5.4', 'The function shall plan evacuation.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('5.4.2', 'Manage evacuation traffic', 'Runs the traffic measures and announcements of an evacuation.', '5.4', 'The function shall manage evacuation traffic.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.1.1', 'Plan deliveries', 'Plans deliveries within the receivers'' time windows.', '6.1', 'The function shall plan deliveries.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.1.2', 'Book loading bays', 'Books loading bays for the planned deliveries.', '6.1', 'The function shall book loading bays.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.1.3', 'Consolidate urban deliveries', 'Bundles deliveries into fewer rounds in town.', '6.1', 'The function shall consolidate urban deliveries.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.2.1', 'Track fleet vehicles', 'Follows the position of the goods vehicles.', '6.2', 'The function shall track fleet vehicles.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.2.2', 'Monitor cargo condition', 'Watches temperature and shocks of sensitive cargo.', '6.2', 'The function shall monitor cargo condition.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.2.3', 'Monitor hazardous goods transport', 'Follows the transports of hazardous goods.', '6.2', 'The function shall monitor hazardous goods transport.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.2.3.1', 'Report hazardous goods position', 'Reports the position of hazardous loads to the emergency services.', '6.2', 'The function shall report hazardous goods position.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.3.1', 'Check vehicle weight', 'Detects overweight vehicles by weighing in motion.', '6.3', 'The function shall check vehicle weight.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.3.2', 'Check driving hours', 'Checks the recorded driving hours against the rules.', '6.3', 'The function shall check driving hours.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.3.3', 'Issue road permits for abnormal loads', 'Issues permits and routes for abnormal loads.', '6.3', 'The function shall issue road permits for abnormal loads.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('6.4.1', 'Coordinate terminal slots', 'Allocates arrival slots at the freight terminals.', '6.4', 'The function shall coordinate terminal slots.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.1.1', 'Identify vehicle at toll point', 'Identifies the vehicle and its on-board unit at the toll point.', '7.1', 'The function shall identify vehicle at toll point.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.1.2', 'Compute toll charge', 'Computes the toll for each passage.', '7.1', 'The function shall compute toll charge.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.1.3', 'Detect toll violations', 'Detects passages without a valid payment.', '7.1', 'The function shall detect toll violations.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.2.1', 'Validate ticket', 'Checks the ticket or card that the passenger presents.', '7.2', 'The function shall validate ticket.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.2.2', 'Compute fare', 'Computes the fare of each journey.', '7.2', 'The function shall compute fare.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.2.3', 'Apply fare capping', 'Caps the fares charged to a passenger in a day.', '7.2', 'The function shall apply fare capping.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.2.4', 'Manage concessionary entitlements', 'Grants and checks reduced fares.', '7.2', 'The function shall manage concessionary entitlements.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.3.1', 'Open payment account', 'Opens the account used for tolls, fares and parking.', '7.3', 'The function shall open payment account.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.3.2', 'Settle transactions', 'Settles the transactions with the clearing house.', '7.3', 'The function shall settle transactions.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.3.3', 'Reconcile operators'' revenues', 'Shares the revenue among the operators.', '7.3', 'The function shall reconcile operators'' revenues.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('7.4.1', 'Manage security keys', 'Distributes the keys of the payment equipment.', '7.4', 'The function shall manage security keys.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.1.1', 'Detect space occupancy', 'Detects whether on-street bays are occupied.', '8.1', 'The function shall detect space occupancy.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.1.2', 'Count car park entries', 'Counts the vehicles entering and leaving the car parks.', '8.1', 'The function shall count car park entries.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.1.3', 'Forecast parking availability', 'Forecasts free spaces for the next hours.', '8.1', 'The function shall forecast parking availability.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.2.1', 'Guide drivers to parking', 'Guides drivers to car parks with free spaces.', '8.2', 'The function shall guide drivers to parking.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.2.2', 'Reserve parking space', 'Reserves spaces and loading bays.', '8.2', 'The function shall reserve parking space.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.2.3', 'Manage park and ride', 'Promotes park and ride sites when the roads into town are congested.', '8.2', 'The function shall manage park and ride.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.3.1', 'Check parking permits', 'Checks parking permits on the street.', '8.3', 'The function shall check parking permits.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('8.3.2', 'Charge for parking', 'Charges parking sessions by the minute.', '8.3', 'The function shall charge for parking.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.1.1', 'Collect road weather data', 'Gathers the observations of the road weather stations and forecasts.', '9.1', 'The function shall collect road weather data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.1.2', 'Forecast road surface state', 'Forecasts ice and water on the road surface.', '9.1', 'The function shall forecast road surface state.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.2.1', 'Measure air quality', 'Measures pollutant concentrations near the main roads.', '9.2', 'The function shall measure air quality.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.2.2', 'Estimate traffic emissions', 'Estimates the emissions of the traffic on each link.', '9.2', 'The function shall estimate traffic emissions.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.2.3', 'Detect noise levels', 'Measures traffic noise at the monitored places.', '9.2', 'The function shall detect noise levels.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.3.1', 'Plan winter maintenance', 'Plans gritting and snow clearing from the forecasts.', '9.3', 'The function shall plan winter maintenance.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.3.2', 'Dispatch gritters', 'Sends the gritters out on their routes.', '9.3', 'The function shall dispatch gritters.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.3.3', 'Inspect structures', 'Records the findings of the inspections of bridges and walls.', '9.3', 'The function shall inspect structures.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.3.4', 'Manage roadside equipment maintenance', 'Raises and follows the work orders for faulty equipment.', '9.3', 'The function shall manage roadside equipment maintenance.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('9.4.1', 'Maintain asset register', 'Keeps the register of the road assets up to date.', '9.4', 'The function shall maintain asset register.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.1.1', 'Archive traffic data', 'Archives the traffic data for later analysis.', '10.1', 'The function shall archive traffic data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.1.2', 'Provide statistics', 'Produces traffic statistics from the archive.', '10.1', 'The function shall provide statistics.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.1.3', 'Provide open data', 'Publishes traffic data under an open licence.', '10.1', 'The function shall provide open data.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.2.1', 'Authenticate users', 'Checks the identity of the operators who log on.', '10.2', 'The function shall authenticate users.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.2.2', 'Manage access rights', 'Keeps the rights of operators and registered travellers.', '10.2', 'The function shall manage access rights.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.2.3', 'Log security events', 'Records every event that matters for security.', '10.2', 'The function shall log security events.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.2.4', 'Synchronise system clocks', 'Keeps the clocks of all centre and roadside systems in step.', '10.2', 'The function shall synchronise system clocks.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.3.1', 'Detect traffic offences', 'Detects offences from cameras and from other functions.', '10.3', 'The function shall detect traffic offences.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.3.2', 'Record offence evidence', 'Assembles the evidence of each offence.', '10.3', 'The function shall record offence evidence.
It shall record the time and source of every result that it passes on.');
INSERT INTO Function (functionID, name, description, subAreaId, requirements) VALUES ('10.3.3', 'Process penalty notices', 'Issues penalty notices and records the decisions.', '10.3', 'The function shall process penalty notices.
It shall record the time and source of every result that it passes on.');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.1', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.1', '1.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.2', '1.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.2', '1.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.2', '4.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.3', '1.6.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.3', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.4', '9.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.4', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.5', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.5', '1.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.6', '4.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.7', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.8', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.9', '1.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.10', '1.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.1.1.10', '10.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.1.1', '1.9.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.1.1', '1.9.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.1.1', '1.9.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.1.2', '1.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.1.2', '3.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.2.1', '3.5.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.2.1', '3.5.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.2.1', '3.6.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.2.2', '4.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.2.2.2', '4.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.3.1.1', '2.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.3.1.1', '2.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.3.1.2', '2.4.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.3.1.2', '2.4.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.1', '4.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.1', '4.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.1', '4.5.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.1', '4.5.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.1', '4.5.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.4.1.2', '4.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.5.1.1', '4.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.5.1.1', '4.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.5.1.2', '4.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.5.1.2', '4.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.6.1.1', '4.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.6.1.2', '1.2.10');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.7.1.1', '4.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.7.1.1', '4.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.7.1.2', '1.2.7');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.8.1.1', '4.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.8.1.1', '4.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.8.1.2', '1.2.7');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.1', '1.6.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.2', '1.6.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.3', '1.9.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.4', '4.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.5', '1.6.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.6', '1.6.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.6', '1.10.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.7', '6.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.8', '2.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.9', '5.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.9.1.10', '1.6.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.10.1.1', '8.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.10.1.1', '8.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('1.10.1.2', '8.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.1', '1.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.1', '1.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.1', '1.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.1', '1.7.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.2', '1.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.2', '9.3.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.1.1.3', '1.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.1', '1.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.1', '1.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.1', '1.2.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.2', '1.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.3', '1.2.8');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.2.1.4', '1.2.9');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.3.1.1', '1.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.3.1.2', '1.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.3.1.3', '1.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.3.1.3', '1.3.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.4.1.1', '1.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.4.1.2', '1.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.4.1.2', '1.4.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.4.1.3', '1.4.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.5.1.1', '1.5.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.5.1.1', '1.5.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.5.1.2', '1.5.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.6.1.1', '1.8.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.6.1.2', '1.8.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.6.1.2', '1.8.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.7.1.1', '1.10.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('2.7.1.2', '1.10.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.1.1.1', '2.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.1.1.2', '2.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.1.1.3', '2.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.1', '2.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.1', '2.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.2', '2.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.2', '1.2.5');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.3', '2.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.3', '2.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.2.1.4', '2.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.3.1.1', '2.5.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.3.1.1', '2.5.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('3.3.1.2', '2.2.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.1.1.1', '3.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.1.1.1', '3.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.1.1.2', '3.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.1.1.2', '3.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.1.1.3', '3.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.2.1.1', '3.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.2.1.2', '3.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.2.1.2', '3.6.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.3.1.1', '3.7.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.3.1.2', '3.7.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.4.1.1', '3.9.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.4.1.1', '3.9.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.4.1.1', '5.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.4.1.2', '3.8.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.5.1.1', '3.10.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.5.1.1', '3.10.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.5.1.1', '3.10.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.5.1.2', '3.10.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('4.5.1.2', '3.10.1.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.1.1.1', '5.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.1.1.1', '5.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.1.1.2', '1.8.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.1.1.2', '5.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.2.1.1', '5.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.2.1.1', '5.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.2.1.1', '5.2.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.2.1.2', '5.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.2.1.3', '1.2.6');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.3.1.1', '5.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.3.1.2', '5.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.3.1.2', '6.2.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.4.1.1', '5.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.4.1.1', '5.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('5.4.1.2', '5.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.1.1.1', '6.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.1.1.2', '6.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.1.1.2', '8.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.1.1.3', '6.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.2.1.1', '6.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.2.1.2', '6.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.2.1.3', '6.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.2.1.3', '6.2.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.3.1.1', '6.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.3.1.2', '6.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.3.1.2', '3.4.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.3.1.3', '6.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('6.4.1.1', '6.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.1.1.1', '7.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.1.1.1', '7.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.1.1.2', '7.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.1.1.2', '10.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.2.1.1', '7.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.2.1.1', '7.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.2.1.2', '7.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.2.1.3', '7.2.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.3.1.1', '7.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.3.1.1', '7.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('7.3.1.2', '7.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.1.1.1', '8.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.1.1.1', '8.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.1.1.1', '8.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.1.1.2', '8.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.2.1.1', '8.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.3.1.1', '8.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('8.3.1.3', '8.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.1.1.1', '9.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.1.1.1', '9.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.1.1.2', '9.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.1.1.2', '9.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.2.1.1', '9.2.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.2.1.2', '9.2.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.2.1.3', '9.2.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.3.1.1', '9.3.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.3.1.1', '9.4.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('9.3.1.2', '9.3.4');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.1.1.1', '10.1.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.1.1.1', '10.1.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.1.1.1', '1.7.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.1.1.2', '10.1.3');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.2.1.1', '10.3.1');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.2.1.1', '10.3.2');
INSERT INTO RelationUserNeedFunction (userNeedID, functionID) VALUES ('10.2.1.2', '10.3.3');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D1', 'Traffic data', 'Validated measurements, estimated states and forecasts of the road network.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D2', 'Signal plans', 'Signal plans of every junction and the log of the timings run.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D3', 'Incident log', 'Every incident from its detection to its closure.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D4', 'Road works register', 'Applications, schedules and permits of road works.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D5', 'Public transport network', 'Stops, routes and the links between them.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D5.1', 'Timetables', 'Planned timetables of all public transport services.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D5.2', 'Vehicle and crew schedules', 'Duties of vehicles and crews, demand-responsive runs included.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D5.3', 'Real-time vehicle positions', 'Latest positions and loads of the public transport vehicles.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D5.10', 'Punctuality archive', 'History of the departures of every stop, kept for punctuality statistics.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D6', 'Travellers'' profiles', 'Accounts, preferences, subscriptions and entitlements of registered travellers.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D7', 'Map data', 'Road, cycle, footpath and public transport network geometry.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D8', 'Parking availability', 'Occupancy, counts and reservations of car parks and bays.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D9', 'Tariffs', 'Master table of all tariffs and the rules of fare capping.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D9.1', 'Toll tariffs', 'Tolls by vehicle class, section and time of day.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D9.2', 'Fare tables', 'Fares by zone and ticket type.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D10', 'Payment transactions', 'Toll, fare and parking transactions waiting for settlement.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D11', 'Freight orders', 'Consignment orders and their time windows.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D12', 'Fleet positions', 'Latest positions of the goods vehicles.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D13', 'Weather observations', 'Road weather observations and forecasts.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D14', 'Air quality and noise measurements', 'Measured and estimated pollutant concentrations and noise levels.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D15', 'Asset register', 'Road assets, roadside equipment and the condition of structures.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D16', 'Sign message library', 'Approved sign messages and the log of the messages set.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D17', 'Emergency resources', 'Emergency units, their status and positions.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D18', 'Security audit log', 'Security events of every system.');
INSERT INTO Datastore (datastoreID, name, description) VALUES ('D19', 'Traffic survey archive', 'Results of manual traffic surveys, kept on paper and scanned.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T1', 'Traveller', 'Any person who makes a journey, whatever the mode.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T2', 'Driver', 'The person who drives a vehicle.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T3', 'Vehicle', 'The vehicle with its sensors, actuators and on-board units.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T4', 'Road environment', 'The road and its surroundings as the field equipment senses and acts on them.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T5', 'Weather service', 'A provider of weather observations and forecasts.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T6', 'Emergency services', 'The agencies that respond to emergencies.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T7', 'Traffic operator', 'The staff who operate the traffic centre.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T8', 'Public transport operator', 'The company that runs public transport services.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T9', 'Freight and fleet operator', 'The company that runs goods vehicles and orders transports.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T10', 'Payment clearing house', 'The body that clears payments between operators and account holders.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T11', 'Parking operator', 'The operator of car parks and on-street parking.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T12', 'Infrastructure maintainer', 'The contractor who maintains the roads and roadside equipment.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T13', 'Neighbouring traffic centre', 'A traffic centre that operates an adjacent network.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T14', 'Media, press and information services', 'Broadcasters, newspapers and information service providers.');
INSERT INTO Terminator (terminatorID, name, description) VALUES ('T15', 'Event organiser', 'The organiser of a public event that affects traffic.');
INSERT INTO Actor (actorID, name, description) VALUES ('T1.1', 'Pedestrian', 'A traveller on foot.');
INSERT INTO Actor (actorID, name, description) VALUES ('T1.2', 'Cyclist', 'A traveller on a bicycle.');
INSERT INTO Actor (actorID, name, description) VALUES ('T1.3', 'Public transport passenger', 'A traveller on a bus or tram or waiting for one.');
INSERT INTO Actor (actorID, name, description) VALUES ('T1.4', 'Traveller with reduced mobility', 'A traveller who needs step-free access or more time.');
INSERT INTO Actor (actorID, name, description) VALUES ('T1.5', 'Shared mobility user', 'A traveller who uses shared cars, bicycles or scooters.');
INSERT INTO Actor (actorID, name, description) VALUES ('T2.1', 'Private car driver', 'The driver of a private car.');
INSERT INTO Actor (actorID, name, description) VALUES ('T2.2', 'Goods vehicle driver', 'The professional driver of a goods vehicle.');
INSERT INTO Actor (actorID, name, description) VALUES ('T2.3', 'Bus driver', 'The driver of a public transport vehicle.');
INSERT INTO Actor (actorID, name, description) VALUES ('T2.4', 'Emergency vehicle driver', 'The driver of an emergency vehicle.');
INSERT INTO Actor (actorID, name, description) VALUES ('T3.1', 'Private vehicle', 'A private car with its on-board equipment.');
INSERT INTO Actor (actorID, name, description) VALUES ('T3.2', 'Goods vehicle', 'A truck with its on-board equipment.');
INSERT INTO Actor (actorID, name, description) VALUES ('T3.3', 'Bus', 'A public transport vehicle with its on-board equipment.');
INSERT INTO Actor (actorID, name, description) VALUES ('T3.4', 'Emergency vehicle', 'A fire engine, ambulance or police car.');
INSERT INTO Actor (actorID, name, description) VALUES ('T3.5', 'Winter service vehicle', 'A gritter or snow plough.');
INSERT INTO Actor (actorID, name, description) VALUES ('T6.1', 'Fire and rescue service', 'The fire and rescue service of the region.');
INSERT INTO Actor (actorID, name, description) VALUES ('T6.2', 'Ambulance service', 'The ambulance service of the region.');
INSERT INTO Actor (actorID, name, description) VALUES ('T6.3', 'Police', 'The police forces of the region.');
INSERT INTO Actor (actorID, name, description) VALUES ('T7.1', 'Control room operator', 'An operator in the control room of the traffic centre.');
INSERT INTO Actor (actorID, name, description) VALUES ('T7.2', 'Tunnel operator', 'An operator who supervises the tunnels.');
INSERT INTO Actor (actorID, name, description) VALUES ('T8.1', 'Service controller', 'The controller who supervises the running public transport services.');
INSERT INTO Actor (actorID, name, description) VALUES ('T9.1', 'Fleet manager', 'The person who plans and supervises a fleet of goods vehicles.');
INSERT INTO Actor (actorID, name, description) VALUES ('T9.2', 'Consignor', 'The company that sends goods.');
INSERT INTO Actor (actorID, name, description) VALUES ('T11.1', 'Parking enforcement officer', 'The officer who checks parking on the street.');
INSERT INTO Actor (actorID, name, description) VALUES ('T12.1', 'Maintenance crew', 'The crew that repairs roadside equipment and inspects structures.');
INSERT INTO Actor (actorID, name, description) VALUES ('T15.1', 'Venue security team', 'The security staff of an event venue.');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (1, 'traffic_flow_sensing', 'The presence, speed and length of the vehicles passing the detection points.', 'T4', 'T', '1.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (2, 'raw_detector_data', 'Unvalidated counts, speeds and occupancies, one record per detector and interval.', '1.1.1', 'F', '1.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (3, 'validated_traffic_data', 'Measurements that passed the plausibility checks, each value with its quality flag.', '1.1.2', 'F', 'D1', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (4, 'detector_fault_reports', 'Detectors whose data failed the plausibility checks several times in a row.', '1.1.2', 'F', '9.3.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (5, 'traffic_data_for_state_estimation', 'The validated measurements of the last fifteen minutes.', 'D1', 'D', '1.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (6, 'current_traffic_state', 'Estimated speeds, travel times and levels of service for every link.', '1.1.3', 'F', 'D1', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (7, 'traffic_state_for_incident_detection', 'Links whose speed dropped suddenly, with the size of the drop.', '1.1.3', 'F', '1.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (8, 'historic_traffic_profiles', 'Typical traffic of each link by day type and time of day.', 'D1', 'D', '1.1.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (9, 'traffic_forecasts', 'Forecast travel times and levels of service for the next hour.', '1.1.4', 'F', 'D1', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (10, 'signal_plan_edits', 'Stages, intergreens and offsets entered by the control room operator.', 'T7.1', 'T', '1.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (11, 'signal_plan_definitions', 'Complete signal plans, ready to be selected.', '1.2.1', 'F', 'D2', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (12, 'available_signal_plans', 'The signal plans defined for a junction or group of junctions.', 'D2', 'D', '1.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (13, 'selected_signal_plan', 'The plan to run, with the time from which it applies.', '1.2.2', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (14, 'junction_queue_detection', 'Queue lengths measured on the approaches of the junction.', 'T4', 'T', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (15, 'junction_stage_timings', 'The stage timings computed for the current cycle.', '1.2.3', 'F', '1.2.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (16, 'signal_aspects', 'Commands to the signal heads: which aspect, "red", "amber" or "green", each head shows.', '1.2.3', 'F', 'T4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (17, 'coordination_offsets', 'Offsets to keep with the neighbouring junctions.', '1.2.4', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (18, 'bus_priority_request', 'A request for priority from a late bus approaching the junction.', '2.2.3', 'F', '1.2.5', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (19, 'priority_stage_demand', 'Extension or recall of the stage that serves the bus lane.', '1.2.5', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (20, 'emergency_route_for_pre_emption', 'The junctions on the route of a dispatched emergency vehicle.', '5.2.3', 'F', '1.2.6', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (21, 'pre_emption_stage_demand', 'The stage to call and hold until the emergency vehicle has passed.', '1.2.6', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (22, 'pedestrian_push_button_demand', 'A pedestrian pressed the button of the crossing.', 'T1.1', 'T', '1.2.7', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (23, 'pedestrian_stage_demand', 'Demand for the pedestrian stage and its length.', '1.2.7', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (24, 'wait_indication', '', '1.2.7', 'F', 'T1.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (25, 'signal_fault_reports', 'Faults found at junctions, for the maintenance work orders.', '1.2.8', 'F', '9.3.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (26, 'signal_fault_alarms', 'Alarms shown to the operator when a junction goes dark or flashes.', '1.2.8', 'F', 'T7.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (27, 'implemented_stage_timings', 'The timings actually run, stage by stage.', '1.2.3', 'F', '1.2.9', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (28, 'signal_timing_log', 'The log of the timings run at every junction.', '1.2.9', 'F', 'D2', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (29, 'cyclist_detection', 'Cyclists detected on the approaches of the cycle corridor.', 'T1.2', 'T', '1.2.10', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (30, 'cyclist_stage_demand', 'Demand for the cycle stage, timed for the green wave.', '1.2.10', 'F', '1.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (31, 'motorway_traffic_state', 'Speeds and flows of the motorway sections.', 'D1', 'D', '1.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (32, 'weather_for_speed_control', 'Visibility, rain and surface state along the motorways.', 'D13', 'D', '1.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (33, 'speed_limit_settings', 'The speed limits to show on the gantry signs.', '1.3.1', 'F', '1.9.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (34, 'dynamic_speed_limit', 'The speed limit in force on each section, broadcast to vehicles.', '1.3.1', 'F', '3.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (35, 'ramp_queue_detection', 'Queue lengths on the slip roads.', 'T4', 'T', '1.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (36, 'ramp_signal_aspects', 'Commands to the ramp metering signals.', '1.3.2', 'F', 'T4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (37, 'lane_closure_request', 'Lanes to close because of an incident.', '1.4.3', 'F', '1.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (38, 'lane_control_signals', 'Red crosses and arrows to show above the lanes.', '1.3.3', 'F', '1.9.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (39, 'hard_shoulder_opening_decision', 'The operator''s decision to open or close the hard shoulder.', 'T7.1', 'T', '1.3.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (40, 'hard_shoulder_lane_state', 'Whether the hard shoulder is open as a running lane.', '1.3.4', 'F', '1.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (41, 'driver_incident_report', 'An incident reported by a driver from a roadside phone or a mobile application.', 'T2', 'T', '1.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (42, 'suspected_incident', 'A possible incident with its place, time and source.', '1.4.1', 'F', '1.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (43, 'incident_from_emergency_call', 'An incident learnt from an emergency call.', '5.1.1', 'F', '1.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (44, 'verified_incident', 'A verified incident with its place, type and lanes blocked.', '1.4.2', 'F', 'D3', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (45, 'incident_for_response', 'A verified incident that needs traffic measures.', '1.4.2', 'F', '1.4.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (46, 'traffic_measures_for_coordination', 'The traffic measures planned at an incident, for the other agencies.', '1.4.3', 'F', '5.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (47, 'incident_message_request', 'A request for sign messages about an incident.', '1.4.3', 'F', '1.9.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (48, 'response_plan_proposal', 'The proposed measures, for the operator to accept or change.', '1.4.3', 'F', 'T7.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (49, 'scene_cleared_notice', 'The police''s notice that the scene of an incident is cleared.', 'T6.3', 'T', '1.4.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (50, 'incident_closure', 'The time of closure and the final details of an incident.', '1.4.4', 'F', 'D3', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (51, 'lane_reopening_request', 'Lanes to open again after an incident.', '1.4.4', 'F', '1.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (52, 'demand_management_policy', 'The objectives and rules adopted for managing demand.', 'T7', 'T', '1.5.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (53, 'access_restriction_rules', 'Which vehicles may enter which areas at which times.', '1.5.1', 'F', '1.5.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (54, 'emission_zone_rules', 'The emission classes allowed in the zone.', '1.5.1', 'F', '1.5.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (55, 'vehicle_identity_at_restricted_access', 'Identity and class of a vehicle at the entrance of a restricted area.', 'T3', 'T', '1.5.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (56, 'access_refusal_indication', 'The sign or message that refuses access to the driver.', '1.5.2', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (57, 'access_violation_event', 'A vehicle that entered a restricted area without the right.', '1.5.2', 'F', '10.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (58, 'air_quality_for_zone_control', 'The air quality inside the low emission zone.', 'D14', 'D', '1.5.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (59, 'emission_zone_violation', 'A vehicle of a banned class inside the zone.', '1.5.3', 'F', '10.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (60, 'works_application', 'An application for road works with place, dates and lanes needed.', 'T12', 'T', '1.6.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (61, 'works_schedule', 'The dates and traffic measures agreed for a road works job.', '1.6.1', 'F', 'D4', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (62, 'works_for_coordination', 'Works of all promoters that overlap in time or place.', 'D4', 'D', '1.6.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (63, 'works_permit_decision', 'The permit granted or refused, with its conditions.', '1.6.2', 'F', 'T12', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (64, 'works_for_publication', 'Works that start in the next weeks or are under way.', 'D4', 'D', '1.6.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (65, 'road_works_information', 'Road works for travel information services.', '1.6.3', 'F', '4.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (66, 'network_status_for_display', 'Levels of service of every link, for the wall display.', 'D1', 'D', '1.7.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (67, 'network_status_display', 'The map of the network shown to the operator.', '1.7.1', 'F', 'T7.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (68, 'incident_data_for_reports', 'The incidents of the period covered by the report.', 'D3', 'D', '1.7.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (69, 'operator''s_daily_report', 'The daily report of the traffic centre: incidents, works and the "worst hour" of the day.', '1.7.2', 'F', 'T7', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (70, 'tunnel_sensor_readings', 'Readings of smoke, carbon monoxide and visibility sensors in the tunnels.', 'T4', 'T', '1.8.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (71, 'tunnel_equipment_alarms', 'Alarms of faulty or triggered tunnel equipment.', '1.8.1', 'F', 'T7.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (72, 'ventilation_mode_selection', 'The ventilation mode chosen by the tunnel operator.', 'T7.2', 'T', '1.8.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (73, 'fan_commands', 'Start, stop and direction of the tunnel fans.', '1.8.2', 'F', 'T4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (74, 'closure_decision', 'The tunnel operator''s decision to close a tunnel or bridge.', 'T7.2', 'T', '1.8.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (75, 'closure_signal_settings', 'Signs and barriers to set for a closure.', '1.8.3', 'F', '1.9.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (76, 'tunnel_emergency_notification', 'The emergency centre''s notice of a fire or crash in a tunnel.', '1.8.3', 'F', '5.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (77, 'message_library_entries', 'Approved messages that fit the situation.', 'D16', 'D', '1.9.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (78, 'free_text_message', 'A message typed by the operator.', 'T7.1', 'T', '1.9.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (79, 'composed_sign_message', 'A message and the signs that are to show it.', '1.9.1', 'F', '1.9.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (80, 'displayed_sign_message', 'The message shown to drivers on a sign.', '1.9.2', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (81, 'sign_setting_log', 'Which message was set on which sign, and when.', '1.9.2', 'F', 'D16', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (82, 'sign_status_reports', 'What each sign reports that it shows.', 'T4', 'T', '1.9.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (83, 'sign_failure_alarm', 'A sign that does not show the message set.', '1.9.3', 'F', 'T7.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (84, 'neighbour_traffic_data', 'Traffic data of the neighbouring network near the boundary.', 'T13', 'T', '1.10.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (85, 'traffic_data_to_neighbour', 'Traffic data sent to the neighbouring centre.', '1.10.1', 'F', 'T13', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (86, 'strategy_agreement', 'The measures agreed with the neighbouring centre.', '1.10.2', 'F', 'T13', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (87, 'agreed_diversion_strategy', 'A diversion agreed across the boundary.', '1.10.2', 'F', '1.4.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (88, 'network_data_for_planning', 'Stops and routes of the public transport network.', 'D5', 'D', '2.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (89, 'service_requirements', 'The frequencies and hours of service that the operator must provide.', 'T8', 'T', '2.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (90, 'planned_timetables', 'New or changed timetables.', '2.1.1', 'F', 'D5.1', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (91, 'timetables_for_scheduling', 'The timetables to cover with vehicles and crews.', 'D5.1', 'D', '2.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (92, 'vehicle_and_crew_schedules', 'Duties of vehicles and crews.', '2.1.2', 'F', 'D5.2', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (93, 'timetables_for_publication', 'Timetables valid from the next change.', 'D5.1', 'D', '2.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (94, 'published_timetables', 'Timetables for travel information services.', '2.1.3', 'F', '4.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (95, 'bus_position_report', 'The position of a bus, sent every twenty seconds.', 'T3.3', 'T', '2.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (96, 'vehicle_positions', 'Latest positions of the public transport vehicles.', '2.2.1', 'F', 'D5.3', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (97, 'positions_for_adherence', 'Positions of the vehicles in service.', 'D5.3', 'D', '2.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (98, 'schedule_for_adherence', 'The trips that each vehicle should run.', 'D5.2', 'D', '2.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (99, 'schedule_deviation', 'Vehicles that run early or late beyond the tolerance.', '2.2.2', 'F', '2.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (100, 'late_running_indication', 'A vehicle that runs late enough to ask for priority.', '2.2.2', 'F', '2.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (101, 'door_passenger_counts', 'Passengers counted at the doors at each stop.', 'T3.3', 'T', '2.2.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (102, 'vehicle_occupancy', 'The number of passengers on board each vehicle.', '2.2.4', 'F', 'D5.3', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (103, 'controller_intervention', 'A detour, short working or extra vehicle decided by the controller.', 'T8.1', 'T', '2.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (104, 'disruption_instructions', 'Instructions for the drivers affected by a disruption.', '2.3.1', 'F', '2.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (105, 'service_disruption_notice', 'A disruption of public transport services.', '2.3.1', 'F', '4.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (106, 'disruption_records_for_replay', 'Disruptions and the measures taken, for the replay tool used in staff training.', '2.3.1', 'F', '2.3.9', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (107, 'driver_instructions', 'Instructions from the controller to a bus driver.', '2.3.2', 'F', 'T2.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (108, 'driver_voice_request', 'A bus driver''s request to talk to the controller.', 'T2.3', 'T', '2.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (109, 'positions_for_connection', 'Positions of the feeder and connecting vehicles.', 'D5.3', 'D', '2.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (110, 'hold_for_connection_request', 'A request to a driver to wait for a feeder vehicle.', '2.3.3', 'F', 'T2.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (111, 'timetable_for_prediction', 'The timetable of the trips in service.', 'D5.1', 'D', '2.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (112, 'predicted_arrivals', 'Predicted arrivals at each stop.', '2.4.1', 'F', '2.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (113, 'predicted_arrivals_on_board', 'Predicted arrivals at the next stops of a vehicle.', '2.4.1', 'F', '2.4.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (114, 'stop_display_content', 'The next departures shown at the stop.', '2.4.2', 'F', 'T1.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (115, 'on_board_display_content', 'The next stops and connections shown on board.', '2.4.3', 'F', 'T1.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (116, 'stop_names_for_announcement', 'The names of the stops of a route.', 'D5', 'D', '2.4.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (117, 'audible_stop_announcement', 'The next stop announced by voice.', '2.4.4', 'F', 'T1.4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (118, 'demand_responsive_booking', 'A booking of a demand-responsive trip.', 'T1', 'T', '2.5.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (119, 'trip_requests', 'The booked trips of the next hours.', '2.5.1', 'F', '2.5.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (120, 'booking_confirmation', 'The confirmed pick-up time and place.', '2.5.1', 'F', 'T1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (121, 'demand_responsive_run_sheet', 'The pick-ups and drop-offs of a run.', '2.5.2', 'F', 'T2.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (122, 'demand_responsive_schedule', 'The planned demand-responsive runs.', '2.5.2', 'F', 'D5.2', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (123, 'positions_for_punctuality_archive', 'The departures of every stop, copied each night into the archive.', 'D5.3', 'D', 'D5.10', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (124, 'punctuality_statistics', 'Punctuality of each route and stop, month by month.', 'D5.10', 'D', 'T8.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (125, 'stop_and_route_data', 'Stops, routes and walking links between stops.', 'D5', 'D', '4.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (126, 'surroundings_sensing', 'Radar, camera and lidar returns from the vehicle''s surroundings.', 'T4', 'T', '3.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (127, 'detected_objects', 'Objects around the vehicle with their position and speed.', '3.1.1', 'F', '3.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (128, 'vehicle_ahead_distance', 'Distance and speed of the vehicle ahead.', '3.1.1', 'F', '3.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (129, 'road_marking_images', 'Camera images of the road ahead.', 'T4', 'T', '3.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (130, 'lane_position', 'The vehicle''s position between the lane markings.', '3.1.2', 'F', '3.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (131, 'cooperative_hazard_warnings', 'Warnings of hazards received from the roadside and other vehicles.', '3.5.2', 'F', '3.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (132, 'collision_warning', 'Sound and light that warn the driver of a collision risk.', '3.2.1', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (133, 'lane_departure_warning', 'The warning that the vehicle leaves its lane.', '3.2.2', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (134, 'acceleration_and_braking_demand', 'Acceleration or braking asked of the engine and brakes.', '3.3.1', 'F', 'T3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (135, 'speed_limit_for_presentation', 'The speed limit to show as a sign.', '3.3.2', 'F', '3.6.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (136, 'driver_behaviour_observations', 'Steering, eyelid and head movements of the driver.', 'T2', 'T', '3.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (137, 'fatigue_alert', 'The advice to take a break.', '3.4.1', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (138, 'driving_time_records', 'Driving and rest times recorded by the tachograph.', 'T2.2', 'T', '3.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (139, 'break_reminder', 'A reminder of the break due, with the nearest truck parking.', '3.4.2', 'F', 'T2.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (140, 'rest_period_compliance_data', 'Driving and rest times for the compliance check.', '3.4.2', 'F', '6.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (141, 'vehicle_dynamics', 'Position, speed, heading and braking of the vehicle.', 'T3', 'T', '3.5.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (142, 'cooperative_awareness_messages', 'The vehicle''s status broadcast to the vehicles nearby.', '3.5.1', 'F', 'T3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (143, 'warnings_for_presentation', 'Warnings to show to the driver.', '3.5.2', 'F', '3.6.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (144, 'in_vehicle_sign_display', 'Signs and warnings shown on the vehicle''s display.', '3.6.1', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (145, 'road_surface_forecast_for_vehicles', 'The forecast surface state of the road ahead.', '9.1.2', 'F', '3.7.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (146, 'domain_exit_warning', 'The road or weather ahead no longer allows automated driving.', '3.7.1', 'F', '3.7.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (147, 'takeover_request', 'The request to the driver to take over control.', '3.7.2', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (148, 'minimal_risk_manoeuvre_command', 'Commands that bring the vehicle to a safe stop.', '3.7.2', 'F', 'T3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (149, 'crash_sensor_signals', 'Signals of the airbag and crash sensors.', 'T3', 'T', '3.9.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (150, 'crash_detected', 'A crash with its time and severity.', '3.9.1', 'F', '3.9.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (151, 'emergency_call_data_set', 'Position, direction, time and vehicle data sent with the call.', '3.9.2', 'F', '5.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (152, 'platoon_formation_request', 'A driver''s request to form a platoon.', 'T2.2', 'T', '3.10.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (153, 'platoon_formation_messages', 'Messages that bring the trucks into platoon formation.', '3.10.1.1', 'F', 'T3.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (154, 'join_request_from_truck', 'A truck''s request to join a platoon.', 'T3.2', 'T', '3.10.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (155, 'new_member_parameters', 'Braking ability and length of the joining truck.', '3.10.1.2', 'F', '3.10.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (156, 'leave_platoon_request', 'A driver''s request to leave the platoon.', 'T2.2', 'T', '3.10.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (157, 'unsafe_gap_condition', 'Gaps that cannot be kept safely.', '3.10.2', 'F', '3.10.1.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (158, 'platoon_dissolved_notice', 'The notice to every driver that the platoon is dissolved.', '3.10.1.4', 'F', 'T2.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (159, 'gap_control_commands', 'Speed commands that keep the gaps.', '3.10.2', 'F', 'T3.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (160, 'trip_request', 'Origin, destination, time and modes asked for by the traveller.', 'T1', 'T', '4.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (161, 'trip_planning_criteria', 'The criteria of a multimodal trip.', '4.1.1', 'F', '4.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (162, 'cycle_trip_criteria', 'The criteria of a cycle trip.', '4.1.1', 'F', '4.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (163, 'trip_plan', 'One or more proposed trips with their legs and times.', '4.1.2', 'F', 'T1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (164, 'chosen_route_for_guidance', 'The route chosen by the traveller.', '4.1.2', 'F', '4.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (165, 'cycle_network_data', 'Cycle lanes and quiet streets.', 'D7', 'D', '4.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (166, 'cycle_route_plan', 'The proposed cycle route.', '4.1.3', 'F', 'T1.2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (167, 'footpath_network_data', 'Footpaths, crossings and steps.', 'D7', 'D', '4.1.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (168, 'step_free_route_constraints', 'Places to avoid for a step-free route.', '4.3.3', 'F', '4.1.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (169, 'walking_route_plan', 'The proposed walking route.', '4.1.4', 'F', 'T1.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (170, 'vehicle_position_for_guidance', 'The position of the vehicle.', 'T3.1', 'T', '4.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (171, 'turn_by_turn_instructions', 'The next turns and lanes to take.', '4.2.1', 'F', 'T2.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (172, 'revised_trip_plan', 'A new trip proposed after a disruption.', '4.2.2', 'F', 'T1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (173, 'disruption_for_alerts', 'Disruptions that affect travellers'' regular journeys.', '4.2.2', 'F', '4.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (174, 'pedestrian_position', 'The position of the pedestrian.', 'T1.1', 'T', '4.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (175, 'pedestrian_directions', 'Directions to the next turn on foot.', '4.2.3', 'F', 'T1.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (176, 'traffic_conditions_for_travellers', 'Current traffic conditions of the main roads.', 'D1', 'D', '4.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (177, 'travel_information', 'Traffic, works, incidents and public transport information.', '4.3.1', 'F', 'T1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (178, 'alert_subscriptions', 'The journeys and channels chosen for alerts.', 'D6', 'D', '4.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (179, 'personal_travel_alert', 'An alert about a regular journey.', '4.3.2', 'F', 'T1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (180, 'accessibility_needs', 'The traveller''s needs for access and assistance.', 'T1.4', 'T', '4.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (181, 'accessibility_information', 'Step-free access and assistance along the trip.', '4.3.3', 'F', 'T1.4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (182, 'registration_details', 'Name, contact details and chosen password.', 'T1', 'T', '4.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (183, 'new_traveller_account', 'A new account.', '4.4.1', 'F', 'D6', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (184, 'traveller_access_rights', 'The rights of a new registered traveller.', '4.4.1', 'F', '10.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (185, 'profile_changes', 'Changes of preferences, language or subscriptions.', 'T1', 'T', '4.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (186, 'updated_traveller_profile', 'The changed profile.', '4.4.2', 'F', 'D6', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (187, 'shared_vehicle_search', 'A search for shared vehicles near a place.', 'T1.5', 'T', '4.5.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (188, 'nearby_shared_vehicles', 'Shared vehicles available near the place.', '4.5.1', 'F', 'T1.5', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (189, 'shared_vehicle_booking_request', 'The booking of a shared vehicle.', 'T1.5', 'T', '4.5.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (190, 'booking_authorisation', 'The booking to unlock.', '4.5.2', 'F', '4.5.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (191, 'unlock_code', 'The code that unlocks the vehicle.', '4.5.3', 'F', 'T1.5', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (192, 'traveller_emergency_call', 'An emergency call made by a traveller.', 'T1', 'T', '5.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (193, 'emergency_case', 'The emergency case opened for a call.', '5.1.1', 'F', '5.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (194, 'map_data_for_caller_location', 'The map used to place the caller.', 'D7', 'D', '5.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (195, 'caller_location', 'The position of the caller.', '5.1.2', 'F', '5.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (196, 'available_resources', 'Units available and their positions.', 'D17', 'D', '5.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (197, 'units_to_dispatch', 'The units selected for an emergency.', '5.2.1', 'F', '5.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (198, 'dispatch_order', 'The order sent to the responding agency.', '5.2.2', 'F', 'T6', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (199, 'resource_commitments', 'Units committed to an emergency.', '5.2.2', 'F', 'D17', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (200, 'dispatched_unit_destination', 'Where the dispatched unit must go.', '5.2.2', 'F', '5.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (201, 'emergency_route_guidance', 'The route to the emergency.', '5.2.3', 'F', 'T2.4', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (202, 'emergency_vehicle_position', 'The position of an emergency vehicle.', 'T3.4', 'T', '5.2.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (203, 'unit_positions', 'Latest positions of the units.', '5.2.4', 'F', 'D17', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (204, 'ambulance_situation_report', 'The ambulance service''s report from the scene.', 'T6.2', 'T', '5.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (205, 'police_coordination_request', 'Requests to the police for traffic control at the scene.', '5.3.1', 'F', 'T6.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (206, 'incident_response_log', 'The actions of all agencies at an incident.', '5.3.1', 'F', 'D3', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (207, 'hazardous_goods_position_for_incident', 'The hazardous loads near an incident.', '6.2.3.1', 'F', '5.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (208, 'hazardous_load_details', 'Substances, quantities and handling advice.', '5.3.2', 'F', 'T6.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (209, 'evacuation_planning_request', 'The request to plan the evacuation of an area.', 'T7', 'T', '5.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (210, 'evacuation_plan', 'Routes, times and traffic measures of an evacuation.', '5.4.1', 'F', '5.4.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (211, 'evacuation_sign_messages', 'Messages for the signs on the evacuation routes.', '5.4.2', 'F', '1.9.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (212, 'consignment_order', 'An order to carry goods.', 'T9.2', 'T', '6.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (213, 'freight_orders', 'The accepted orders.', '6.1.1', 'F', 'D11', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (214, 'loading_bay_reservation_request', 'The loading bay asked for a delivery.', '6.1.2', 'F', '8.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (215, 'orders_for_consolidation', 'Orders to the same part of town.', 'D11', 'D', '6.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (216, 'consolidated_delivery_rounds', 'Bundled delivery rounds.', '6.1.3', 'F', 'T9', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (217, 'goods_vehicle_position', 'The position of a goods vehicle.', 'T3.2', 'T', '6.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (218, 'fleet_positions', 'Latest positions of the fleet.', '6.2.1', 'F', 'D12', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (219, 'cargo_sensor_readings', 'Temperature and shocks measured in the load space.', 'T3.2', 'T', '6.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (220, 'cargo_condition_alert', 'Cargo conditions out of their limits.', '6.2.2', 'F', 'T9.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (221, 'hazardous_consignments', 'Orders that carry hazardous goods.', 'D11', 'D', '6.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (222, 'hazardous_goods_status', 'The status of each hazardous transport.', '6.2.3', 'F', '6.2.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (223, 'hazardous_goods_tracking_report', 'Hazardous loads on the road, for the emergency services.', '6.2.3.1', 'F', 'T6', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (224, 'weigh_in_motion_data', 'Axle loads measured in the road surface.', 'T4', 'T', '6.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (225, 'overweight_vehicle_event', 'A vehicle over its weight limit.', '6.3.1', 'F', '10.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (226, 'driving_hours_infringement', 'An infringement of the driving hours rules.', '6.3.2', 'F', 'T6.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (227, 'abnormal_load_permit_application', 'An application for an abnormal load permit.', 'T9.1', 'T', '6.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (228, 'abnormal_load_permit', 'The permit with its route and times.', '6.3.3', 'F', 'T9.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (229, 'terminal_slot_request', 'A request for an arrival slot at a terminal.', 'T9.1', 'T', '6.4.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (230, 'terminal_slot_allocation', 'The allocated slot.', '6.4.1', 'F', 'T9.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (231, 'on_board_unit_identity', 'The identity read from the on-board unit.', 'T3', 'T', '7.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (232, 'identified_toll_passage', 'A passage with an identified vehicle.', '7.1.1', 'F', '7.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (233, 'toll_tariffs_for_charging', 'The tolls of the section passed.', 'D9.1', 'D', '7.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (234, 'toll_transactions', 'The toll charged for each passage.', '7.1.2', 'F', 'D10', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (235, 'licence_plate_images', 'Images of the licence plate at the toll point.', 'T4', 'T', '7.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (236, 'toll_violation_evidence', 'The evidence of a passage without payment.', '7.1.3', 'F', '10.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (237, 'ticket_presentation', 'A ticket or card presented to the validator.', 'T1.3', 'T', '7.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (238, 'validation_result', 'Whether the ticket is valid.', '7.2.1', 'F', 'T1.3', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (239, 'validated_journey_legs', 'The legs travelled by a card holder.', '7.2.1', 'F', '7.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (240, 'fare_tables_for_charging', 'The fares of the zones travelled.', 'D9.2', 'D', '7.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (241, 'computed_fares', 'The fare of each journey.', '7.2.2', 'F', '7.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (242, 'capping_rules', 'The daily and weekly caps.', 'D9', 'D', '7.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (243, 'fare_transactions', 'The fares charged after capping.', '7.2.3', 'F', 'D10', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (244, 'concession_application', 'An application for a reduced fare.', 'T1.4', 'T', '7.2.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (245, 'concession_entitlement', 'The entitlement granted.', '7.2.4', 'F', 'D6', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (246, 'payment_account_application', 'An application for a payment account.', 'T1', 'T', '7.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (247, 'account_verification_request', 'A request to verify the applicant''s bank details.', '7.3.1', 'F', 'T10', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (248, 'transactions_for_settlement', 'Transactions not yet settled.', 'D10', 'D', '7.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (249, 'settlement_batch', 'The transactions sent for clearing.', '7.3.2', 'F', 'T10', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (250, 'revenue_share_statement', 'Each operator''s share of the revenue.', '7.3.3', 'F', 'T8', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (251, 'toll_point_keys', 'Keys for the toll point equipment.', '7.4.1', 'F', '7.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (252, 'toll_tariff_derivation', 'Toll tariffs derived from the master table of tariffs.', 'D9', 'D', 'D9.1', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (253, 'bay_sensor_states', 'Whether each sensed bay is occupied.', 'T4', 'T', '8.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (254, 'space_occupancy', 'The occupancy of the on-street bays.', '8.1.1', 'F', 'D8', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (255, 'car_park_barrier_passages', 'Vehicles passing the barriers of a car park.', 'T3.1', 'T', '8.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (256, 'car_park_counts', 'Vehicles inside each car park.', '8.1.2', 'F', 'D8', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (257, 'availability_forecast', 'Forecast free spaces.', '8.1.3', 'F', '8.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (258, 'current_availability', 'Free spaces now.', 'D8', 'D', '8.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (259, 'parking_guidance', 'The way to the car park with free spaces.', '8.2.1', 'F', 'T2.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (260, 'parking_reservation_request', 'The reservation asked for by a driver.', 'T2.1', 'T', '8.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (261, 'reserved_spaces', 'Spaces reserved and their times.', '8.2.2', 'F', 'D8', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (262, 'park_and_ride_occupancy', 'Free spaces at the park and ride sites.', 'D8', 'D', '8.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (263, 'park_and_ride_information', 'Park and ride information for travellers.', '8.2.3', 'F', '4.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (264, 'permit_check_request', 'The vehicle whose permit the officer checks.', 'T11.1', 'T', '8.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (265, 'permit_status', 'Whether the vehicle holds a valid permit.', '8.3.1', 'F', 'T11.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (266, 'parking_session_start', 'The start of a parking session.', 'T2', 'T', '8.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (267, 'parking_transactions', 'The parking charges.', '8.3.2', 'F', 'D10', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (268, 'parking_revenue_summary', 'The revenue of the parking sessions.', '8.3.2', 'F', 'T11', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (269, 'weather_observations_and_forecasts', 'Observations and forecasts of the weather service.', 'T5', 'T', '9.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (270, 'weather_observations', 'The observations of the road weather stations.', '9.1.1', 'F', 'D13', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (271, 'observations_for_surface_forecast', 'Observations used for the surface forecast.', 'D13', 'D', '9.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (272, 'road_surface_forecast', 'Forecast ice and water on the road surface.', '9.1.2', 'F', '9.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (273, 'pollutant_concentrations', 'Concentrations of nitrogen dioxide and particles.', 'T4', 'T', '9.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (274, 'air_quality_measurements', 'The measured concentrations.', '9.2.1', 'F', 'D14', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (275, 'traffic_for_emission_model', 'Flows and speeds of the links.', 'D1', 'D', '9.2.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (276, 'estimated_emissions', 'The estimated emissions of each link.', '9.2.2', 'F', 'D14', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (277, 'noise_measurements', 'Noise levels measured at the monitored places.', '9.2.3', 'F', 'D14', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (278, 'gritting_plan', 'Routes and times of gritting.', '9.3.1', 'F', '9.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (279, 'gritting_route_instructions', 'The route to grit.', '9.3.2', 'F', 'T3.5', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (280, 'inspection_findings', 'Defects found in an inspection.', 'T12.1', 'T', '9.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (281, 'structure_condition_records', 'The condition of each structure.', '9.3.3', 'F', 'D15', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (282, 'equipment_inventory', 'The roadside equipment and its maintenance history.', 'D15', 'D', '9.3.4', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (283, 'maintenance_work_orders', 'The repairs to carry out.', '9.3.4', 'F', 'T12.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (284, 'traffic_data_for_archiving', 'Traffic data older than a day.', 'D1', 'D', '10.1.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (285, 'archived_data_for_statistics', 'Archived data for the statistics.', '10.1.1', 'F', '10.1.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (286, 'archived_data_for_publication', 'Archived data for publication.', '10.1.1', 'F', '10.1.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (287, 'traffic_statistics', 'Yearly and monthly traffic statistics.', '10.1.2', 'F', 'T7', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (288, 'open_traffic_data', 'Traffic data under an open licence.', '10.1.3', 'F', 'T14', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (289, 'operator_credentials', 'The operator''s user name and password.', 'T7.1', 'T', '10.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (290, 'authentication_events', 'Successful and failed log-ons.', '10.2.1', 'F', '10.2.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (291, 'session_token', NULL, '10.2.1', 'F', 'T7.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (292, 'access_rights_for_authentication', 'The rights of the user who logs on.', '10.2.2', 'F', '10.2.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (293, 'security_audit_records', 'Security events with their time and source.', '10.2.3', 'F', 'D18', 'D');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (294, 'red_light_and_speed_camera_data', 'Images and measurements of the enforcement cameras.', 'T4', 'T', '10.3.1', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (295, 'offence_events', 'Detected offences.', '10.3.1', 'F', '10.3.2', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (296, 'offence_evidence_packages', 'The evidence of each offence.', '10.3.2', 'F', '10.3.3', 'F');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (297, 'penalty_notice', 'The penalty notice sent to the keeper of the vehicle.', '10.3.3', 'F', 'T2', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (298, 'incident_log_extract', 'The incidents near the boundary, sent to the neighbouring centre each night.', 'D3', 'D', 'T13', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (299, 'fleet_position_feed', 'Positions of the fleet for the fleet manager''s own systems.', 'D12', 'D', 'T9.1', 'T');
INSERT INTO Dataflow (dataflowID, name, description, parentID, parentType, targetID, targetType) VALUES (300, 'security_audit_report', 'The monthly security report.', 'D18', 'D', 'T7', 'T');
COMMIT;
