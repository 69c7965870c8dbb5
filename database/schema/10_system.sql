-- Users, rights, settings, code lists, messages and the other tables of the program itself.

CREATE TABLE JMISUSER (
    EMPNAME       VARCHAR(10) NOT NULL,  -- login name
    LOGINPASSWORD VARCHAR(128),     -- salted hash
    EMPLEVEL      VARCHAR(10),      -- signature: the name in stamps and messages
    EMPGROUP      VARCHAR(40),      -- last login: address, '&', month and second
    EMPTEAM       VARCHAR(20),      -- flags; 'E' forbids spreadsheet export
    CONSTRAINT PK_JMISUSER PRIMARY KEY (EMPNAME)
);

-- One row for each menu entry that a user may open.
CREATE TABLE JMISUSERFORM (
    EMPNAME   VARCHAR(15) NOT NULL,
    MUCAPTION VARCHAR(30) NOT NULL,  -- rights are bound to the entry's caption
    BTNADD    VARCHAR(1),       -- 'Y' or 'N': add, modify, delete
    BTNMDF    VARCHAR(1),
    BTNDLT    VARCHAR(1),
    HIDEFIELD VARCHAR(100) DEFAULT '' NOT NULL,  -- [caption] or [field] to hide; *P* forbids printing
    MUNAME    VARCHAR(40),      -- the entry's name without 'MU'
    MURMK1    VARCHAR(60),
    MURMK2    VARCHAR(120),
    CONSTRAINT PK_JMISUSERFORM PRIMARY KEY (EMPNAME, MUCAPTION)
);

-- Settings. A key registers itself when it is first read.
CREATE TABLE JMISCONST (
    CONSTNO   VARCHAR(20) NOT NULL,
    CONSTDATA VARCHAR(250) DEFAULT '' NOT NULL,
    CONSTDESC VARCHAR(250) DEFAULT '' NOT NULL,  -- begins with a [group] tag
    CONSTRAINT PK_JMISCONST PRIMARY KEY (CONSTNO)
);

-- Code lists: a group and the titles of its five value columns (an empty title: not used).
CREATE TABLE JMISPARAM (
    PARAMNAME VARCHAR(30) NOT NULL,
    PARAMS0   VARCHAR(40),
    PARAMS1   VARCHAR(40),
    PARAMS2   VARCHAR(40),
    PARAMS3   VARCHAR(40),
    PARAMS4   VARCHAR(40),
    CONSTRAINT PK_JMISPARAM PRIMARY KEY (PARAMNAME)
);

-- The rows of the code lists, the deletion log ('Delete Rec') and the version markers ('[FBDB]').
CREATE TABLE JMISPARAD (
    PK_PARAM  INTEGER NOT NULL,  -- a version marker's key is its date, yyyymmdd
    PARAMNAME VARCHAR(30) DEFAULT '' NOT NULL,
    PARAMS0   VARCHAR(250),
    PARAMS1   VARCHAR(250),
    PARAMS2   VARCHAR(250),
    PARAMS3   VARCHAR(250),
    PARAMS4   BLOB SUB_TYPE TEXT,
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    CONSTRAINT PK_JMISPARAD PRIMARY KEY (PK_PARAM)
);
CREATE INDEX JMISPARAD_PARAMNAME ON JMISPARAD (PARAMNAME);

-- Messages between users, one row for each recipient.
CREATE TABLE JMISMSG (
    MSGNO      INTEGER NOT NULL,
    FROMEMP    VARCHAR(10),
    TOEMP      VARCHAR(10),
    SENDDT     TIMESTAMP,
    CFMDT      TIMESTAMP,     -- receipt confirmed
    ATTACH     BLOB SUB_TYPE BINARY,
    MSG        VARCHAR(250),
    CFMMSG     VARCHAR(250),  -- the reply
    REPLYCFMDT TIMESTAMP,     -- reply confirmed
    CONSTRAINT PK_JMISMSG PRIMARY KEY (MSGNO)
);
CREATE INDEX JMISMSG_FROMEMP ON JMISMSG (FROMEMP);
CREATE INDEX JMISMSG_TOEMP ON JMISMSG (TOEMP);

-- The factory calendar. Hours are stored doubled: 16 is eight hours.
CREATE TABLE JMISDATEM (
    MISDT   DATE NOT NULL,
    WKDAY   VARCHAR(1),       -- Y working day, R rest day, H holiday, N regular day off
    DTINT1  INTEGER DEFAULT 0 NOT NULL,  -- hours paid
    DTINT2  INTEGER DEFAULT 0 NOT NULL,  -- hours to be worked
    DTFLG1  VARCHAR(1),
    FGWKDAY VARCHAR(1),       -- WKDAY for foreign workers
    DTFLG2  VARCHAR(1),
    DTNUM1  NUMERIC(18,4),    -- DTINT2 for foreign workers
    DTNUM2  NUMERIC(18,4),
    DTRMK   VARCHAR(60),
    CONSTRAINT PK_JMISDATEM PRIMARY KEY (MISDT)
);

-- Report formats, by form.
CREATE TABLE JMISQRD (
    FORMNAME VARCHAR(60) NOT NULL,
    QRNAME   VARCHAR(60) NOT NULL,
    QRD      BLOB SUB_TYPE BINARY,  -- the format; empty until it is designed
    QRSTYLE  SMALLINT,         -- 0 preview, 1 print directly, 2 open the designer
    QRRMK    VARCHAR(120),     -- the printer last used
    FNAME    VARCHAR(20),      -- the form that created the row
    CONSTRAINT PK_JMISQRD PRIMARY KEY (FORMNAME, QRNAME)
);

-- The printer that a user last chose for a report.
CREATE TABLE JMISUSERREPORT (
    EMPNAME      VARCHAR(10) NOT NULL,
    FORMNAME     VARCHAR(20) NOT NULL,
    QRNAME       VARCHAR(20) NOT NULL,
    PRINTERINDEX SMALLINT,
    PRINTERNAME  VARCHAR(100),
    CONSTRAINT PK_JMISUSERREPORT PRIMARY KEY (EMPNAME, FORMNAME, QRNAME)
);

-- Grid layouts by user; under the user '[傳票範本]', the voucher templates.
CREATE TABLE JMISGRID (
    EMPNO    VARCHAR(10) NOT NULL,
    FORMGRID VARCHAR(60) NOT NULL,  -- form name followed by grid name
    GRIDDATA BLOB SUB_TYPE BINARY,
    CONSTRAINT PK_JMISGRID PRIMARY KEY (EMPNO, FORMGRID)
);

-- Help texts by form name, the notice board and, from '0' up to 'A', the SQL console's history.
CREATE TABLE JMISHELP (
    FORMNAME VARCHAR(60) NOT NULL,
    HELPTXT  BLOB SUB_TYPE TEXT,
    MMRMK    VARCHAR(250),
    MMDT     TIMESTAMP,
    CRUSER   VARCHAR(10),
    CRDT     TIMESTAMP,
    MDFUSER  VARCHAR(10),
    MDFDT    TIMESTAMP,
    CONSTRAINT PK_JMISHELP PRIMARY KEY (FORMNAME)
);

-- Translations between keys. Under '[BANKCODE]', NEWSTRPK is a bank's code and FROMSTRPK its name.
CREATE TABLE JMISRECMERGE (
    PK_MERGE  INTEGER NOT NULL,
    MERGETYPE VARCHAR(20),
    FROMSTRPK VARCHAR(60),
    NEWSTRPK  VARCHAR(60),
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    CONSTRAINT PK_JMISRECMERGE PRIMARY KEY (PK_MERGE)
);
CREATE INDEX JMISRECMERGE_MERGETYPE ON JMISRECMERGE (MERGETYPE, NEWSTRPK);

-- Employees. Only read.
CREATE TABLE JHREMPM (
    EMPNO     VARCHAR(10) NOT NULL,
    EMPNAME   VARCHAR(40),
    TEAMNO    VARCHAR(20),
    EMPLVDATE DATE DEFAULT '8888-08-08' NOT NULL,  -- leaving date; no date while employed
    CRUSER    VARCHAR(10),
    CRDT      TIMESTAMP,
    MDFUSER   VARCHAR(10),
    MDFDT     TIMESTAMP,
    CONSTRAINT PK_JHREMPM PRIMARY KEY (EMPNO)
);
CREATE INDEX JHREMPM_EMPNAME ON JHREMPM (EMPNAME);

COMMIT;
