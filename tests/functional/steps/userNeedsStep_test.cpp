/*
 * Tests the wizard step that picks the User Needs of a Viewpoint, on a sample database with
 * recorded messages. The step offers the unchosen needs as a tree of groups, services, topics and
 * needs, whose keys begin with g_, s_, t_ and u_, beside a flat list of the chosen ones. Tests
 * store a Viewpoint, open the step, then tick and move entries by key or row. Later ones press on
 * to the save, the status and the questions behind OK. The order matters: open binds the step to
 * the current Viewpoint, and a save is refused once another has taken its place.
 */
#include "functional/steps/userNeedsStep.h"
#include "functionalTestSupport.h"
#include "withoutSampleViewpoints.h"

using namespace functional;

namespace {

class UserNeedsStepTest : public FunctionalDatabaseTest {
protected:
    // Picks out the lowest level of the tree, whose node texts are the bare identifiers. The
    // results can therefore be compared directly with userNeedID values.
    QStringList offeredNeeds() { return nodeTexts(step.offered(), u'u'); }
    QStringList chosen() { return entryTexts(step.chosen()); }
    // Each use looks the node up again, since remove rebuilds the tree and a pointer kept from
    // before would not show the new state. An unknown key is expected to give null.
    const StepNode* node(const QString& key) { return step.findOffered(key); }

    UserNeedsStep step;
};

} // namespace

TEST_F(UserNeedsStepTest, ANewViewpointIsOfferedEveryUserNeedInIdentifierOrder) {
    makeViewpoint(QStringLiteral("ArchNew"), 1);
    step.open();

    const QStringList needs = offeredNeeds();
    // With nothing chosen, no need may be lost or doubled on its way into the tree.
    EXPECT_EQ(needs.size(), rowCount(QStringLiteral("SELECT COUNT(*) FROM UserNeed")));
    // 1.1.1.10 after 1.1.1.9, and the service 1.10 after 1.9.
    EXPECT_EQ(needs.mid(0, 3), QStringList({"1.1.1.1", "1.1.1.2", "1.1.1.3"}));
    EXPECT_EQ(needs.indexOf(QStringLiteral("1.1.1.10")), needs.indexOf(QStringLiteral("1.1.1.9")) + 1);
    EXPECT_LT(needs.indexOf(QStringLiteral("1.9.1.10")), needs.indexOf(QStringLiteral("1.10.1.1")));
    EXPECT_LT(needs.indexOf(QStringLiteral("9.1.1.1")), needs.indexOf(QStringLiteral("10.1.1.1")));

    // Groups at the top, expanded; services and topics collapsed beneath them, each once.
    ASSERT_FALSE(step.offered().isEmpty());
    const StepNode& group = step.offered().first();
    EXPECT_EQ(group.key, QStringLiteral("g_1"));
    EXPECT_EQ(group.text, QStringLiteral("1 - Traveller information"));
    EXPECT_TRUE(group.expanded);
    EXPECT_EQ(group.children.first().text, QStringLiteral("1.1 - Pre-trip information"));
    EXPECT_FALSE(group.children.first().expanded);
    EXPECT_EQ(group.children.first().children.first().text, QStringLiteral("1.1.1 - Journey conditions"));
    // The tree is built from the needs, so matching the number of group rows also shows that each
    // sample group has at least one need.
    EXPECT_EQ(step.offered().size(), rowCount(QStringLiteral("SELECT COUNT(*) FROM UserNeedGroup")));

    EXPECT_TRUE(step.chosen().isEmpty());
    // The first group is described by its name and its own description, yet it does not become the
    // current node.
    EXPECT_EQ(step.description(),
              QStringLiteral("Traveller information - Information that travellers need before "
                             "and during a journey, whatever the mode."));
    EXPECT_TRUE(step.currentOffered().isEmpty());
    // Each button follows its own side: the tree has nodes, so add is on, while the empty chosen
    // list turns off the other three.
    const ButtonStates buttons = step.buttonStates();
    EXPECT_TRUE(buttons.add);
    EXPECT_FALSE(buttons.remove);
    EXPECT_FALSE(buttons.selectAll);
    EXPECT_FALSE(buttons.clearSelection);
    EXPECT_EQ(step.subtitle(), QStringLiteral(" Selection of User Needs"));
}

TEST_F(UserNeedsStepTest, AResumedViewpointShowsItsChoiceAndOffersTheRest) {
    // Both statuses must give the same result; here the tree depends on the choice and not on how
    // far the Viewpoint has come.
    for (int viewpointStatus : {5, 7}) {
        const QString id = QStringLiteral("ArchResumed%1").arg(viewpointStatus);
        // The needs are given out of order on purpose. The step has to sort them, with 1.9 before
        // 1.10.
        makeViewpoint(id, viewpointStatus, {"1.10.1.1", "1.9.1.2", "1.1.1.2"});
        step.open();
        EXPECT_EQ(chosen(), QStringList({"1.1.1.2", "1.9.1.2", "1.10.1.1"})) << viewpointStatus;
        EXPECT_FALSE(offeredNeeds().contains(QStringLiteral("1.9.1.2")));
        EXPECT_EQ(offeredNeeds().size() + 3, rowCount(QStringLiteral("SELECT COUNT(*) FROM UserNeed")));
        // Opening selects no chosen entry, even when there are some.
        EXPECT_EQ(step.currentChosen(), -1);
        EXPECT_TRUE(step.buttonStates().remove);
    }
}

TEST_F(UserNeedsStepTest, AViewpointWithEveryUserNeedChosenOpensWithAnEmptyTree) {
    makeViewpoint(QStringLiteral("ArchAll"), 2);
    database->execute(QStringLiteral(
        "INSERT INTO RelationArchitectureUserNeed SELECT 'ArchAll', userNeedID FROM UserNeed"));
    step.open();
    // Even the groups are gone, because open builds nodes only for needs still on offer. That
    // differs from add, which leaves emptied groups standing.
    EXPECT_TRUE(step.offered().isEmpty());
    EXPECT_FALSE(step.buttonStates().add);
    EXPECT_TRUE(step.description().isEmpty());
}

TEST_F(UserNeedsStepTest, AddMovesTheTickedUserNeedsOfEveryLevel) {
    // Each case ticks the first keys, unticks the second ones and names the needs that should have
    // moved. The order counts, since unticking a need must come after the group tick that reached
    // it.
    struct Case {
        const char* what;
        QStringList tick;
        QStringList untick;
        QStringList moved;
    };
    // The last case relies on an untick reaching downwards as a tick does: g_2 is ticked and
    // unticked, so no need beneath it may stay ticked and move.
    const Case cases[] = {
        {"a user need", {"u_1.1.1.3"}, {}, {"1.1.1.3"}},
        {"a topic", {"t_1.10.1"}, {}, {"1.10.1.1", "1.10.1.2"}},
        {"a group less one of its needs", {"g_1"}, {"u_1.1.1.5"}, {}},
        {"nothing but a group tick taken back", {"g_2"}, {"g_2"}, {}},
    };
    for (const Case& c : cases) {
        makeViewpoint(QStringLiteral("ArchAdd") + QString::fromLatin1(c.what), 1, {"5.1.1.1"});
        step.open();
        // Taken before add, because the needs of group 1 are no longer in the tree afterwards.
        const QStringList before = offeredNeeds();
        for (const QString& key : c.tick)
            step.tickOffered(key, true);
        for (const QString& key : c.untick)
            step.tickOffered(key, false);
        QStringList expected = c.moved;
        if (QString::fromLatin1(c.what).startsWith(QLatin1String("a group less"))) {
            // Every need of group 1 but 1.1.1.5.
            for (const QString& need : before) {
                if (need.startsWith(QLatin1String("1.")) && need != QLatin1String("1.1.1.5"))
                    expected.append(need);
            }
        }
        step.add();
        QStringList chosenNow = expected;
        chosenNow.append(QStringLiteral("5.1.1.1"));
        for (const QString& need : expected)
            EXPECT_FALSE(offeredNeeds().contains(need)) << c.what << " " << need.toStdString();
        // Equal size together with the containment checks below proves the same set of needs,
        // without fixing their order here.
        EXPECT_EQ(chosen().size(), chosenNow.size()) << c.what;
        for (const QString& need : chosenNow)
            EXPECT_TRUE(chosen().contains(need)) << c.what << " " << need.toStdString();
        // Nothing stays ticked, no node is current; group, service and topic nodes stay, even empty.
        EXPECT_FALSE(step.hasUnmovedTicks()) << c.what;
        EXPECT_TRUE(step.currentOffered().isEmpty());
        EXPECT_NE(node(QStringLiteral("g_1")), nullptr);
        // In the topic case both needs of 1.10.1 have moved, so this node is still there with
        // nothing beneath it.
        EXPECT_NE(node(QStringLiteral("t_1.10.1")), nullptr) << c.what;
        if (!expected.isEmpty()) {
            // The chosen side was rebuilt in order, its first entry current and described.
            EXPECT_EQ(step.currentChosen(), 0) << c.what;
            EXPECT_FALSE(step.description().isEmpty());
        } else {
            // When nothing was moved, no chosen entry becomes current.
            EXPECT_EQ(step.currentChosen(), -1) << c.what;
        }
    }
}

TEST_F(UserNeedsStepTest, AGroupTickReachesEveryLevelBelowAndIsAnUnmovedTickItself) {
    makeViewpoint(QStringLiteral("ArchTicks"), 1);
    step.open();
    // One call must tick the service, the topic and the needs below the group, and leave other
    // groups alone.
    step.tickOffered(QStringLiteral("g_1"), true);
    EXPECT_TRUE(node(QStringLiteral("s_1.10"))->ticked);
    EXPECT_TRUE(node(QStringLiteral("t_1.10.1"))->ticked);
    EXPECT_TRUE(node(QStringLiteral("u_1.10.1.2"))->ticked);
    EXPECT_FALSE(node(QStringLiteral("g_2"))->ticked);
    // The ticked node becomes current and is described as by a click.
    EXPECT_EQ(step.currentOffered(), QStringLiteral("g_1"));
    // Unticking a need below leaves the ticks above it.
    step.tickOffered(QStringLiteral("u_1.10.1.2"), false);
    EXPECT_TRUE(node(QStringLiteral("t_1.10.1"))->ticked);

    step.add();
    // Group 1 keeps only 1.10.1.2; with that one unticked again, the ticks left are unmoved ticks
    // that nothing can move.
    step.tickOffered(QStringLiteral("g_1"), true);
    step.tickOffered(QStringLiteral("u_1.10.1.2"), false);
    // Group, service and topic ticks count as unmoved although they stand for no need of their
    // own. Add must clear them too, or the question about unmoved ticks would come up with nothing
    // left to move.
    EXPECT_TRUE(step.hasUnmovedTicks());
    const QStringList before = entryTexts(step.chosen());
    step.add();
    EXPECT_EQ(entryTexts(step.chosen()), before);
    EXPECT_FALSE(step.hasUnmovedTicks());
}

TEST_F(UserNeedsStepTest, RemovePutsTheNeedsBackInOrderAndRebuildsTheTree) {
    makeViewpoint(QStringLiteral("ArchRemove"), 2, {"1.1.1.10", "1.1.1.2", "2.1.1.1"});
    step.open();
    step.setExpanded(QStringLiteral("s_1.1"), true);
    // This tick on the offered side has nothing to do with the remove. It is set to show that
    // rebuilding the tree loses it.
    step.tickOffered(QStringLiteral("u_3.1.1.1"), true);
    step.tickChosen(0, true); // 1.1.1.2
    step.tickChosen(1, true); // 1.1.1.10
    step.remove();
    EXPECT_EQ(chosen(), QStringList({"2.1.1.1"}));
    const QStringList needs = offeredNeeds();
    EXPECT_EQ(needs.mid(0, 3), QStringList({"1.1.1.1", "1.1.1.2", "1.1.1.3"}));
    EXPECT_EQ(needs.indexOf(QStringLiteral("1.1.1.10")), needs.indexOf(QStringLiteral("1.1.1.9")) + 1);
    // The rebuilt tree drops every tick and the expansion of services; groups are expanded again.
    EXPECT_FALSE(step.hasUnmovedTicks());
    EXPECT_FALSE(node(QStringLiteral("s_1.1"))->expanded);
    EXPECT_TRUE(node(QStringLiteral("g_1"))->expanded);
    EXPECT_TRUE(step.description().isEmpty());
    EXPECT_EQ(step.currentChosen(), -1);

    // Remove with nothing ticked changes nothing.
    step.remove();
    EXPECT_EQ(chosen(), QStringList({"2.1.1.1"}));
}

TEST_F(UserNeedsStepTest, SelectAllAndClearSelectionLeaveNoChosenEntryCurrent) {
    makeViewpoint(QStringLiteral("ArchSelect"), 2, {"1.1.1.1", "1.1.1.2"});
    step.open();
    // Makes row 1 current first, so that the -1 after select-all shows a reset and not just the
    // state after opening.
    step.clickChosen(1);
    step.tickAll(Side::Chosen, true);
    EXPECT_TRUE(step.chosen().at(0).ticked && step.chosen().at(1).ticked);
    EXPECT_EQ(step.currentChosen(), -1);
    step.tickAll(Side::Chosen, false);
    EXPECT_FALSE(step.hasUnmovedTicks());
}

TEST_F(UserNeedsStepTest, ClicksDescribeEveryLevel) {
    makeViewpoint(QStringLiteral("ArchClicks"), 1, {"1.1.1.2"});
    step.open();
    // Services and topics are described by their name alone, and a need by its own description,
    // whichever side it is clicked on.
    step.clickOffered(QStringLiteral("s_1.1"));
    EXPECT_EQ(step.description(), QStringLiteral("Pre-trip information"));
    step.clickOffered(QStringLiteral("t_1.1.1"));
    EXPECT_EQ(step.description(), QStringLiteral("Journey conditions"));
    step.clickOffered(QStringLiteral("u_1.1.1.1"));
    EXPECT_EQ(
        step.description(),
        database->scalar(QStringLiteral("SELECT description FROM UserNeed WHERE userNeedID = '1.1.1.1'"))
            .toString());
    step.clickChosen(0);
    EXPECT_EQ(
        step.description(),
        database->scalar(QStringLiteral("SELECT description FROM UserNeed WHERE userNeedID = '1.1.1.2'"))
            .toString());
}

TEST_F(UserNeedsStepTest, AUserNeedWithoutItsGroupServiceAndTopicRowsShowsTheirIdentifiers) {
    // No group 11, service 11.2 or topic 11.2.3 goes with this need, so all three levels above it
    // have to do without a row.
    database->execute(
        QStringLiteral("INSERT INTO UserNeed (userNeedID, description) VALUES ('11.2.3.4', 'Orphan')"));
    // Here only the topic row is lacking, and the need itself has a NULL description. Both rows
    // are inserted before open, which reads them into the tree.
    database->execute(
        QStringLiteral("INSERT INTO UserNeed (userNeedID, description) VALUES ('1.1.9.1', NULL)"));
    makeViewpoint(QStringLiteral("ArchOrphan"), 1);
    step.open();
    const StepNode* group = node(QStringLiteral("g_11"));
    ASSERT_NE(group, nullptr);
    // The identifier stands in for the missing name, hence "11 - 11". The clicks further down show
    // that it does not stand in for the description, which stays empty.
    EXPECT_EQ(group->text, QStringLiteral("11 - 11"));
    EXPECT_EQ(node(QStringLiteral("s_11.2"))->text, QStringLiteral("11.2 - 11.2"));
    EXPECT_EQ(node(QStringLiteral("t_11.2.3"))->text, QStringLiteral("11.2.3 - 11.2.3"));
    EXPECT_EQ(node(QStringLiteral("t_1.1.9"))->text, QStringLiteral("1.1.9 - 1.1.9"));
    EXPECT_EQ(step.offered().last().key, QStringLiteral("g_11"));
    step.clickOffered(QStringLiteral("g_11"));
    EXPECT_TRUE(step.description().isEmpty());
    step.clickOffered(QStringLiteral("s_11.2"));
    EXPECT_TRUE(step.description().isEmpty());
    step.clickOffered(QStringLiteral("u_1.1.9.1"));
    EXPECT_TRUE(step.description().isEmpty());
    // The tick still travels down through the three levels without rows and reaches the need,
    // which can then be moved and saved like any other.
    step.tickOffered(QStringLiteral("g_11"), true);
    step.add();
    EXPECT_TRUE(entryTexts(step.chosen()).contains(QStringLiteral("11.2.3.4")));
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                   QStringLiteral("ArchOrphan")),
              QStringList({"11.2.3.4"}));
}

// The names are found as the database finds them, letters without regard to case; a row without
// a name gives an empty name, not the identifier.
TEST_F(UserNeedsStepTest, TreeNamesIgnoreTheCaseOfLettersAndKeepAnEmptyName) {
    database->execute(
        QStringLiteral("INSERT INTO UserNeed (userNeedID, description) VALUES ('xr7.1.1.1', 'Trial need')"));
    database->execute(QStringLiteral("INSERT INTO UserNeedGroup (groupID, name) VALUES ('XR7', 'Trials')"));
    // The row exists but its name is NULL. That is a different case from a missing row, where the
    // identifier would be shown.
    database->execute(QStringLiteral("INSERT INTO UserNeedService (serviceID, name) VALUES ('xr7.1', NULL)"));
    database->execute(
        QStringLiteral("INSERT INTO UserNeedTopic (topicID, name) VALUES ('XR7.1.1', 'Ramp metering')"));
    makeViewpoint(QStringLiteral("ArchCase"), 1);
    step.open();
    // The keys keep the spelling of the need, xr7, although the group and topic rows are stored as
    // XR7.
    ASSERT_NE(node(QStringLiteral("g_xr7")), nullptr);
    EXPECT_EQ(node(QStringLiteral("g_xr7"))->text, QStringLiteral("xr7 - Trials"));
    // The text ends after the dash and space, since an existing row without a name gives an empty
    // one.
    EXPECT_EQ(node(QStringLiteral("s_xr7.1"))->text, QStringLiteral("xr7.1 - "));
    EXPECT_EQ(node(QStringLiteral("t_xr7.1.1"))->text, QStringLiteral("xr7.1.1 - Ramp metering"));
    EXPECT_EQ(UserNeedsStep::getUserNeedGroupName(QStringLiteral("xr7")), QStringLiteral("Trials"));
}

TEST_F(UserNeedsStepTest, TheSaveReplacesTheViewpointsSelectionExactly) {
    makeViewpoint(QStringLiteral("ArchOther"), 3, {"1.1.1.1", "2.1.1.1"}, {}, false);
    makeViewpoint(QStringLiteral("ArchSave"), 2, {"1.1.1.1", "1.1.1.2", "3.1.1.1"});
    step.open();
    step.tickChosen(1, true); // 1.1.1.2 goes back
    step.remove();
    step.tickOffered(QStringLiteral("u_4.1.1.1"), true);
    step.tickOffered(QStringLiteral("u_1.1.1.10"), true);
    step.add();
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                   QStringLiteral("ArchSave")),
              QStringList({"1.1.1.1", "1.1.1.10", "3.1.1.1", "4.1.1.1"}));
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                   QStringLiteral("ArchOther")),
              QStringList({"1.1.1.1", "2.1.1.1"}));
    // A successful save says nothing to the user.
    EXPECT_TRUE(ports.messages->calls.isEmpty());

    // An empty chosen side only removes the Viewpoint's rows.
    step.tickAll(Side::Chosen, true);
    step.remove();
    // Saving an empty list is a success, not a refusal, and must clear what the save before it
    // wrote.
    ASSERT_EQ(step.saveSelection(), SaveOutcome::Saved);
    EXPECT_TRUE(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                     QStringLiteral("ArchSave"))
                    .isEmpty());
}

TEST_F(UserNeedsStepTest, ASaveThatFailsMidwayKeepsThePreviousSelectionAndSaysSo) {
    makeViewpoint(QStringLiteral("ArchFail"), 2, {"1.1.1.5", "1.1.1.6"});
    // A failure of the engine (not a refused row) after the old rows were deleted.
    database->execute(
        QStringLiteral("CREATE TRIGGER failOnSecond BEFORE INSERT ON RelationArchitectureUserNeed "
                       "WHEN NEW.userNeedID = '1.1.1.3' BEGIN SELECT json('not json'); END"));
    step.open();
    step.tickOffered(QStringLiteral("u_1.1.1.3"), true);
    step.tickOffered(QStringLiteral("u_1.1.1.4"), true);
    step.add();
    EXPECT_EQ(step.saveSelection(), SaveOutcome::Failed);
    // The old rows were deleted before the insert failed. Finding them here shows that the
    // deletion was rolled back with the rest.
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                   QStringLiteral("ArchFail")),
              QStringList({"1.1.1.5", "1.1.1.6"}));
    ASSERT_EQ(ports.messages->calls.size(), 1);
    const testsupport::RecordedMessage& message = ports.messages->calls.first();
    EXPECT_TRUE(message.text.startsWith(stepMessages::saveFailed + u'\n')) << message.text.toStdString();
    // The message gives the step's own sentence first and the engine's error text on a new line.
    EXPECT_TRUE(message.text.contains(QStringLiteral("malformed JSON")));
    EXPECT_EQ(message.icon, ports::Icon::Critical);
    EXPECT_EQ(message.title, ports::applicationTitle);
    // The failed save must close its transaction; one left open would swallow whatever is written
    // next.
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_F(UserNeedsStepTest, NothingIsWrittenWithoutACurrentViewpoint) {
    // Without the sample Viewpoints the counts below can be compared with zero, so that a stray
    // row of any Viewpoint shows.
    testsupport::removeSampleViewpoints(*database);
    // An empty identifier and "-1" both mean that no Viewpoint is current. The messages are
    // cleared in each round so that the count of two holds for both.
    for (const QString& none : {QString(), QStringLiteral("-1")}) {
        ports.messages->calls.clear();
        sharedVars::currentFassOid = none;
        step.open();
        // Ticking and adding still work without a Viewpoint, so the save has a selection in hand
        // when it refuses.
        step.tickOffered(QStringLiteral("u_1.1.1.1"), true);
        step.add();
        EXPECT_EQ(step.saveSelection(), SaveOutcome::NoViewpoint);
        EXPECT_FALSE(step.raiseStatus());
        EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM RelationArchitectureUserNeed")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT COUNT(*) FROM ArchitectureSubset")), 0);
        // The save and the raising of the status each report their own refusal, in the order they
        // were called.
        ASSERT_EQ(ports.messages->calls.size(), 2);
        EXPECT_EQ(ports.messages->calls.at(0).text, stepMessages::noViewpointSelection);
        EXPECT_EQ(ports.messages->calls.at(1).text, stepMessages::noViewpointStatus);
        for (const testsupport::RecordedMessage& message : ports.messages->calls)
            EXPECT_EQ(message.icon, ports::Icon::Critical);
    }
}

TEST_F(UserNeedsStepTest, OnlyTheViewpointThatTheStepWasOpenedForReceivesItsRows) {
    makeViewpoint(QStringLiteral("ArchFirst"), 2, {"1.1.1.1"});
    step.open();
    // Creating the second Viewpoint makes it the current one while the step still holds the
    // selection of the first.
    makeViewpoint(QStringLiteral("ArchSecond"), 2, {"2.1.1.1"});
    EXPECT_FALSE(step.viewpointStillCurrent());
    EXPECT_EQ(step.saveSelection(), SaveOutcome::NoViewpoint);
    EXPECT_EQ(ports.messages->calls.first().text, stepMessages::viewpointGone);
    EXPECT_EQ(rows(QStringLiteral("RelationArchitectureUserNeed"), QStringLiteral("userNeedID"),
                   QStringLiteral("ArchSecond")),
              QStringList({"2.1.1.1"}));
}

TEST_F(UserNeedsStepTest, OkRaisesTheStatusReadAfreshToTwoOnlyFromBelow) {
    struct Case {
        int before;
        int after;
    };
    // Only a status below 2 changes. An equal or higher one stays, so going back to this step does
    // not undo later progress.
    const Case cases[] = {{1, 2}, {2, 2}, {5, 5}, {9, 9}};
    for (const Case& c : cases) {
        const QString id = QStringLiteral("ArchStatus%1").arg(c.before);
        // The step opens at status 0, which differs from every value tested. If that 0 were kept,
        // the case of 5 would be taken for a low status and set back to 2.
        makeViewpoint(id, 0);
        step.open();
        // The User Needs step reads the status when OK is pressed, not when it opens.
        database->execute(
            QStringLiteral("UPDATE ArchitectureSubset SET status = ? WHERE architectureSubsetID = ?"),
            {c.before, id});
        step.raiseStatus();
        EXPECT_EQ(status(id), c.after) << c.before;
    }
}

TEST_F(UserNeedsStepTest, OkAsksAboutUnmovedTicksOnly) {
    makeViewpoint(QStringLiteral("ArchUnmoved"), 1, {"1.1.1.1"});
    step.open();
    // No tick is set yet, so both checks pass without a question.
    EXPECT_TRUE(step.passesOwnCheck());
    EXPECT_TRUE(step.confirmUnmovedTicks());
    EXPECT_TRUE(ports.messages->calls.isEmpty());
    // A tick on the chosen side counts as unmoved just as one in the tree does, and answering No
    // stops OK.
    step.tickChosen(0, true);
    ports.messages->answer(ports::Answer::No);
    EXPECT_FALSE(step.confirmUnmovedTicks());
    ASSERT_EQ(ports.messages->calls.size(), 1);
    EXPECT_EQ(ports.messages->calls.first().text,
              QStringLiteral("There are some checked items that have not been moved.\nOK to continue?"));
    EXPECT_EQ(ports.messages->calls.first().icon, ports::Icon::Exclamation);
    EXPECT_EQ(ports.messages->calls.first().buttons, ports::Buttons::YesNo);
}
