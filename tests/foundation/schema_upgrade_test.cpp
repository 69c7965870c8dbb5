/*
 * Sets a database back to an older version, runs an upgrade script on it and compares the result
 * with a new database. The version is the highest pk_param in jmisparad, where the script leaves a
 * marker row after the statements of each step. A test calls setBackTo(), announces the boxes it
 * expects and then calls upgrade(), which works through a session of its own on the same database
 * file.
 */
#include "foundation/data/schema_upgrade.h"
#include "foundation/session.h"
#include "tests/support/database_test.h"

namespace zumis::test {
namespace {

class SchemaUpgrade : public DatabaseTest {
protected:
    void setBackTo(int marker) {
        // All markers have to go first, or the highest one would still decide the version.
        execute("delete from jmisparad where params0 = '[FBDB]'");
        insert("jmisparad", {{"pk_param", marker}, {"paramname", "older"}, {"params0", "[FBDB]"}});
    }

    // Takes the highest key of the whole table, not just of the [FBDB] rows, so a test must not
    // add any larger key.
    qint64 version() { return scalar("select max(pk_param) from jmisparad").integer(); }

    void upgrade(const UpgradeScript& script = FDMFbDB().BomScriptTxt) {
        session_.gDbMain.connect(databasePath());
        // Read again before every run, so that a second run in the same test starts from the
        // marker that the first one reached.
        session_.giDbParamVer = static_cast<int>(version());
        FDMFbDB().RunUpgrade(script);
    }

    /// Every column of ours with its domain, where it has a named one.
    QStringList columns() {
        // A column declared without a domain gets one with an RDB$ name from the engine; it is
        // shown as blank, as such names differ between databases. A row reads like
        // JEXTRAM|NOTE|DMLATER.
        return rows("select trim(rdb$relation_name), trim(rdb$field_name),"
                    "       iif(rdb$field_source starting with 'RDB$', '', trim(rdb$field_source))"
                    " from rdb$relation_fields where rdb$system_flag = 0 order by 1, 2");
    }

    /// What a database is made of: every column with its type, length, scale, nullability, default and
    /// domain; the indexes; the triggers with their bodies; the generators. Positions are left out, as a
    /// column that a step adds comes last.
    QStringList shape() {
        // A default or not-null rule on the column goes before that of its domain. Comparing the
        // resolved values finds a column that has the right domain but another length or default.
        QStringList all = rows(
            "select 'column ' || trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name),"
            "       f.rdb$field_type, f.rdb$field_sub_type, f.rdb$field_length, f.rdb$field_scale,"
            "       coalesce(f.rdb$character_length, 0), coalesce(rf.rdb$null_flag, f.rdb$null_flag, 0),"
            "       trim(cast(coalesce(rf.rdb$default_source, f.rdb$default_source, '') as varchar(200))),"
            "       iif(rf.rdb$field_source starting with 'RDB$', '', trim(rf.rdb$field_source))"
            " from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
            " where rf.rdb$system_flag = 0");
        // An index that backs a constraint has a name that the engine makes up.
        all << rows("select 'index ' || trim(i.rdb$relation_name) || ' '"
                    "       || iif(i.rdb$index_name starting with 'RDB$', '', trim(i.rdb$index_name)),"
                    "       coalesce(i.rdb$unique_flag, 0), coalesce(i.rdb$index_type, 0),"
                    "       coalesce(i.rdb$index_inactive, 0), coalesce(i.rdb$foreign_key, ''),"
                    "       (select list(trim(s.rdb$field_name), ',') from (select rdb$field_name"
                    "         from rdb$index_segments where rdb$index_name = i.rdb$index_name"
                    "         order by rdb$field_position) s)"
                    " from rdb$indices i where i.rdb$system_flag = 0");
        // The cast turns the blob into text that can be compared; a trigger longer than 8000
        // characters would make the query fail.
        all << rows("select 'trigger ' || trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type,"
                    "       rdb$trigger_sequence, coalesce(rdb$trigger_inactive, 0),"
                    "       cast(rdb$trigger_source as varchar(8000))"
                    " from rdb$triggers where rdb$system_flag = 0");
        all << rows("select 'generator ' || trim(rdb$generator_name) from rdb$generators"
                    " where rdb$system_flag = 0");
        // The queries set no order, so two equal databases could otherwise give different lists.
        all.sort();
        return all;
    }

private:
    Session session_;
};

TEST_F(SchemaUpgrade, LeavesANewDatabaseAlone) {
    // A new database already carries the version in the script's Tag, so no box is announced and
    // nothing is left to do.
    EXPECT_EQ(version(), FDMFbDB().BomScriptTxt.Tag);
    upgrade();
}

TEST_F(SchemaUpgrade, BringsTheOldestDatabaseToTheBaseSchema) {
    const QStringList fresh = shape();
    const QStringList current = columns();
    // Columns that a step adds are those declared through a domain, in the tables that forms write.
    for (const QString& column : current)
        if (const QStringList parts = column.split(u'|'); !parts[2].isEmpty() && parts[0] != "JPKISSUD")
            execute("alter table " + parts[0] + " drop " + parts[1]);
    // Empties a trigger that the upgrade has to restore. The comparison of shapes covers its text,
    // and the move from BOLT to NUT at the end shows that it works.
    execute("alter trigger jinitemiom_au0 as begin end");
    setBackTo(20220114);
    // Makes sure that the loop really dropped columns; otherwise the comparisons after the upgrade
    // would prove nothing.
    ASSERT_EQ(current.size() - columns().size(), 66);
    // Firebird can refuse to alter tables that another connection still has in use, so this one is
    // closed before the upgrade.
    connection().disconnect();

    boxes.expect("按[確定]後 開始進行資料庫更新").expect("資料庫更新完成");
    upgrade();

    EXPECT_EQ(columns(), current);
    EXPECT_EQ(shape(), fresh);
    EXPECT_EQ(version(), FDMFbDB().BomScriptTxt.Tag);
    // The marker from setBackTo() and 75 more, one for each step that ran.
    EXPECT_EQ(scalar("select count(*) from jmisparad where params0 = '[FBDB]'"), 76);
    insert("jsaitemm", {{"itemno", "NUT"}});
    insert("jinitemiom", {{"itemiono", 1}, {"itemno", "BOLT"}, {"io", 1}, {"ioqty", 5}});
    execute("update jinitemiom set itemno = 'NUT'");
    EXPECT_EQ(stockOf("NUT"), 5);
}

TEST_F(SchemaUpgrade, SkipsWhatExistsAndTablesThatDoNot) {
    // The steps after 20230201 run again on a database that already has their columns, and one
    // table is gone. Both must be passed over without stopping the run.
    execute("drop table jacpropmndep");
    setBackTo(20230201);
    boxes.expect("開始進行資料庫更新").expect("資料庫更新完成");
    upgrade();
    EXPECT_EQ(version(), 20240321);
}

TEST_F(SchemaUpgrade, RefusesAVersionThatIsNoStep) {
    // No step of the script ends with this number, so there is no place to resume from. The run is
    // refused after the first question and the version stays as it was.
    setBackTo(20230401);
    boxes.expect("開始進行資料庫更新").expect("您目前的資料庫版本太舊");
    EXPECT_THROW(upgrade(), Abort);
    EXPECT_EQ(version(), 20230401);
}

TEST_F(SchemaUpgrade, StopsBeforeTheMarkerOfAFailingStepAndResumesThere) {
    // Each marker closes the statements above it. In the step for 20250202 the index is created
    // before the unknown domain dmlater stops the run, so the version stays at 20250101. The
    // second run repeats that step from its start and has to pass over the index that already
    // exists.
    const UpgradeScript script{R"(
        insert into jmisparad (pk_param) values (20240321);
        create table jextram (pk_extra dmint);
        insert into jmisparad (pk_param) values (20250101);
        create index jextram_pk on jextram (pk_extra);
        alter table jextram add note dmlater;
        insert into jmisparad (pk_param) values (20250202);
        insert into jmisparad (pk_param) values (20250303);)",
                               20250303};
    // Firebird stores unquoted names in capitals, so the message names DMLATER.
    boxes.expect("開始進行資料庫更新").expect("DMLATER");
    upgrade(script);
    EXPECT_EQ(version(), 20250101);

    execute("create domain dmlater as varchar(10)");
    boxes.expect("開始進行資料庫更新").expect("資料庫更新完成");
    upgrade(script);
    EXPECT_EQ(version(), 20250303);
    EXPECT_THAT(columns(), testing::Contains("JEXTRAM|NOTE|DMLATER"));
}

} // namespace
} // namespace zumis::test
