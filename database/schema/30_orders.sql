-- Orders of every kind, and repair orders.

CREATE TABLE JSAORDERM (
    ORDERNO     VARCHAR(20) NOT NULL,
    CUSTNO      VARCHAR(10),
    ORDERDT     DATE,
    CUSTPO      VARCHAR(40),      -- the partner's reference
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    OMRMK       VARCHAR(250),
    ORDTYPE     VARCHAR(10),      -- OD order, QU quotation, QY enquiry, PH purchase, SU outsourcing
    CURR        VARCHAR(10),
    DEST        VARCHAR(40),
    TERMS       VARCHAR(40),      -- trade terms
    PAYMENT     VARCHAR(250),
    P_RATIO     NUMERIC(18,3),
    EX_RATIO    NUMERIC(18,4),    -- exchange rate
    QTYALLOW    VARCHAR(20),      -- validity of a quotation, or quantity tolerance
    DVRMK       VARCHAR(120),
    OMPACKING   VARCHAR(120),     -- delivery address
    SM1         VARCHAR(60),      -- customer's telephone
    SM2         VARCHAR(60),      -- customer's fax
    SM3         VARCHAR(250),
    SM4         VARCHAR(60),
    SMPO        VARCHAR(20),      -- shipping marks
    SMPARTNO    VARCHAR(20),
    SMSIZE      VARCHAR(20),
    SMCNO       VARCHAR(20),      -- customer's tax number
    SMQTY       VARCHAR(20),
    SMNW        VARCHAR(20),
    SMGW        VARCHAR(20),
    SMMIT       VARCHAR(60),
    SM_T1       VARCHAR(60),      -- customer's full name
    SM_T2       VARCHAR(60),      -- customer's address
    OMMEMO      BLOB SUB_TYPE TEXT,
    SUPPNO      VARCHAR(10),
    RPMEMO      BLOB SUB_TYPE TEXT,  -- special terms to be printed
    OMCUCONTACT VARCHAR(40),
    SYSNO       VARCHAR(10),
    SALESNAME   VARCHAR(60),
    OMSTATE1    VARCHAR(120),
    OMSTATE2    VARCHAR(120),
    OM1NO       VARCHAR(60),
    OM2NO       VARCHAR(60),
    OM3NO       VARCHAR(60),
    OM4NO       VARCHAR(60),
    OM1QTY      NUMERIC(18,4),
    OM2QTY      NUMERIC(18,4),
    OM3QTY      NUMERIC(18,4),
    OM4QTY      NUMERIC(18,4),
    CUOMNOTICE  VARCHAR(250),
    OMRMK1      VARCHAR(250),
    OMRMK2      VARCHAR(250),
    OMDVDT      DATE,             -- delivery date: ordered, planned, actual
    OMPLANDVDT  DATE,
    OMDVDT_A    DATE,
    DUTYEMP     VARCHAR(40),
    CONSTRAINT PK_JSAORDERM PRIMARY KEY (ORDERNO)
);
CREATE INDEX JSAORDERM_ORDERDT ON JSAORDERM (ORDERDT);
CREATE INDEX JSAORDERM_CUSTNO ON JSAORDERM (CUSTNO, ORDERDT);

CREATE TABLE JSAORDERD (
    ORDSNO         INTEGER NOT NULL,
    ORDERNO        VARCHAR(20),
    CUSTPARTNO     VARCHAR(40),
    ITEMNO         VARCHAR(40),    -- beginning with '*': a plain-text line
    ORDPRICE       NUMERIC(18,4),
    ORDQTY         NUMERIC(18,4),
    ORDUNIT        VARCHAR(10),
    ITUNIT_UNIT    NUMERIC(18,4),
    ODDVDT         DATE,           -- delivery date
    UNITCTN        NUMERIC(18,4),
    SHIPQTY        NUMERIC(18,4),
    ORDFN          VARCHAR(1),     -- 'N' open, 'Y' closed
    SPMK1          VARCHAR(250),
    SPMK2          VARCHAR(250),
    ODRMK          VARCHAR(250),
    WKNO           VARCHAR(40),    -- the customer's work order or site
    WKDESC1        VARCHAR(120),   -- name and specification
    WKDESC2        VARCHAR(250),   -- surface treatment or further description
    WKFNQTY        NUMERIC(18,4),
    WKFNKG         NUMERIC(18,4),
    WKFNCTN1       SMALLINT,
    WKFNCTN2       SMALLINT,
    WKFNCTN3       SMALLINT,
    WKFNCTN4       SMALLINT,
    CTN1           SMALLINT,
    CTN2           SMALLINT,
    CTN3           SMALLINT,
    CTN4           SMALLINT,
    DVADD          VARCHAR(40),
    DESCNO         VARCHAR(250),
    ODSIZE         VARCHAR(40),
    PICTNO         VARCHAR(40),
    MTRADIA        NUMERIC(18,3),  -- price per thousand pieces
    ITMTRA         VARCHAR(40),    -- material or kind of processing
    LENGTH0        NUMERIC(18,4),  -- price per box
    ITLENGTH       NUMERIC(18,4),  -- price per kg
    SERNO          SMALLINT,       -- line number
    CTNMTRA        VARCHAR(20),
    PLTMTRA        VARCHAR(20),
    PKRMK          VARCHAR(250),
    BOXMTRA        VARCHAR(20),
    BAGMTRA        VARCHAR(20),
    UNIT_ITUNIT    NUMERIC(18,4),
    PCBOX          SMALLINT,
    WT2            NUMERIC(18,4),
    QCSTATE        VARCHAR(20),
    QCEMP          VARCHAR(10),
    QCDT           DATE,           -- in-house due date
    QCRMK          VARCHAR(120),
    BADQTY         NUMERIC(18,4),
    QCTOOLNO       VARCHAR(20),    -- rush mark or the customer's line number
    ODLOCKQTY      NUMERIC(18,4),  -- stock allocated to the line
    ODTYPE         VARCHAR(10),    -- the header's ORDTYPE when the line was made
    ODBLOB         BLOB SUB_TYPE BINARY,
    PKMANO1        VARCHAR(60),
    PKMANO2        VARCHAR(60),
    PKMANO3        VARCHAR(60),
    PKMANO4        VARCHAR(60),
    NW             NUMERIC(18,4),
    GW             NUMERIC(18,4),
    CTNPLT         INTEGER,
    PCBAG          INTEGER,
    ODP1           NUMERIC(18,4),  -- outsourcing: weight in kg
    ODP2           NUMERIC(18,4),  -- outsourcing: price per kg
    ODP3           NUMERIC(18,4),
    ODP4           NUMERIC(18,4),  -- price quoted to the salesperson
    ODP5           NUMERIC(18,4),  -- ORDSNO of the line this one was made from
    CRUSER         VARCHAR(10),
    CRDT           TIMESTAMP,
    MDFUSER        VARCHAR(10),
    MDFDT          TIMESTAMP,
    ODFNDT         DATE,
    PKITEMADD01    VARCHAR(60),
    PKITEMADD02    VARCHAR(60),
    PKITEMADD03    VARCHAR(60),
    PKITEMADD04    VARCHAR(60),
    PKITEMADD05    VARCHAR(60),
    PKMANO5        VARCHAR(60),
    CUSTITINFO01   VARCHAR(40),
    CUSTITINFO02   VARCHAR(40),
    CUSTITINFO03   VARCHAR(40),
    CUSTITINFO04   VARCHAR(40),
    CUSTITINFO05   VARCHAR(40),
    CUSTITINFO06   VARCHAR(40),
    CUSTITINFO07   VARCHAR(40),
    CUSTITINFO08   VARCHAR(40),
    CUSTITINFO09   VARCHAR(40),
    CUSTITINFO10   VARCHAR(40),    -- log of price changes
    WU01MAT        VARCHAR(40),
    WU02MAT        VARCHAR(40),
    WU03MAT        VARCHAR(40),
    WU04MAT        VARCHAR(40),
    WU05MAT        VARCHAR(40),
    MARATIO1       NUMERIC(18,4),
    MARATIO2       NUMERIC(18,4),
    MARATIO3       NUMERIC(18,4),
    MARATIO4       NUMERIC(18,4),
    MARATIO5       NUMERIC(18,4),
    ODWKDT         TIMESTAMP,      -- start of work
    ODPDDT1        TIMESTAMP,
    ODPDDT2        TIMESTAMP,
    ODPDDT3        TIMESTAMP,
    ODPDDT4        TIMESTAMP,
    ODPDDT5        TIMESTAMP,
    ORDKG          NUMERIC(18,4),
    KGPRICE        NUMERIC(18,4),
    SUPPMODEID     DMRMK_VC60,     -- from here on: screw specifications, which no form shows
    ROLLTOOTH_SYLE DMRMK_VC60,
    STAMPHEADCODE  DMRMK_VC60,
    PITCH          DMRMK_VC60,
    NOTOOTH_AREA   DMRMK_VC60,
    FORMING_LENGTH DMRMK_VC60,
    SCREW_HEADTP   DMRMK_VC60,
    TOOTHTP_THREAD DMRMK_VC60,
    TAILTP_POINT   DMRMK_VC60,
    TOOTHANGLE     DMRMK_VC60,
    TAILANGLE      DMRMK_VC60,
    FULLSIZEANGLE  DMRMK_VC60,
    ROLLING_DIA    DMRMK_VC60,
    ROLL_OUTDIA    DMRMK_VC60,
    ROLL_MIDDIA    DMRMK_VC60,
    ROLL_BTMDIA    DMRMK_VC60,
    HEADTP_CODE    DMRMK_VC60,
    GROVTP_CODE    DMRMK_VC60,
    NOMINALDESC    DMRMK_VC120,
    NID_DEPTH      DMRMK_VC60,
    NID_WIDTH      DMRMK_VC60,
    HEAD_WIDTH     DMRMK_VC60,
    HEAD_DEPTH     DMRMK_VC60,
    PLATING        DMRMK_VC120,
    NID_TYPE       DMRMK_VC60,
    STDRULE        DMRMK250,
    CONSTRAINT PK_JSAORDERD PRIMARY KEY (ORDSNO)
);
CREATE INDEX JSAORDERD_ORDERNO ON JSAORDERD (ORDERNO);
CREATE INDEX JSAORDERD_ITEMNO ON JSAORDERD (ITEMNO, ORDFN);
CREATE INDEX JSAORDERD_ODDVDT ON JSAORDERD (ODDVDT);
CREATE INDEX JSAORDERD_ODP5 ON JSAORDERD (ODP5);

-- Repair orders.
CREATE TABLE JMTORDERM (
    PK_MTORD    INTEGER NOT NULL,
    MTORDNO     VARCHAR(20) DEFAULT '' NOT NULL,
    CUSTNO      VARCHAR(40) DEFAULT '' NOT NULL,
    MTORDDT     DATE DEFAULT '8888-08-08' NOT NULL,
    MTTYPE      VARCHAR(20),      -- '[MTRP]'
    CUSTPO      VARCHAR(40),
    CUCONTACT   VARCHAR(40),
    CUTEL       VARCHAR(40),
    CUFAX       VARCHAR(40),
    CUGSM       VARCHAR(40),
    CUSTID      VARCHAR(40),
    MTORDTYPE   VARCHAR(40),
    CURR        VARCHAR(10),
    EX_RATIO    NUMERIC(18,4),
    DVADD       VARCHAR(250),
    TERMS       VARCHAR(40),
    CU_DISCOUNT NUMERIC(18,3),
    DVRMK       VARCHAR(120),
    MTITEMNO    VARCHAR(40),      -- the repaired item and its serial number
    MTITSERNO   VARCHAR(40),
    MTQTY       NUMERIC(18,4),
    ACCEPART    VARCHAR(250),     -- accessories handed in
    NGRMK       VARCHAR(250),     -- the fault
    NGNOTE      BLOB SUB_TYPE TEXT,
    TOMTRMK     VARCHAR(250),     -- the work done
    SALESEMP    VARCHAR(20),
    ASGTOEMP    VARCHAR(20),      -- who repairs it
    DUTYTEAM    VARCHAR(20),
    COLEMP      VARCHAR(20),      -- who took it in
    MTDT_KNOW   TIMESTAMP,        -- requested
    MTDT_ITIN   TIMESTAMP,        -- received
    MTDT_S      TIMESTAMP,        -- started
    MTDT_TOSUPP TIMESTAMP,        -- sent to a supplier
    MTDT_SUPPIN TIMESTAMP,        -- back from the supplier
    MTDT_FN     TIMESTAMP,        -- finished
    MTDT_NOTIFY TIMESTAMP,        -- customer told
    MTDVDT_P    DATE DEFAULT '8888-08-08' NOT NULL,  -- planned delivery
    MTSTATE1    VARCHAR(120),
    MTSTATE2    VARCHAR(120),
    MTSTR1      VARCHAR(60),
    MTSTR2      VARCHAR(60),
    MTSTR3      VARCHAR(60),
    MTQTY1      NUMERIC(18,4),
    MTQTY2      NUMERIC(18,4),
    MTQTY3      NUMERIC(18,4),
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    CONSTRAINT PK_JMTORDERM PRIMARY KEY (PK_MTORD)
);
CREATE INDEX JMTORDERM_MTORDNO ON JMTORDERM (MTORDNO);
CREATE INDEX JMTORDERM_MTORDDT ON JMTORDERM (MTORDDT);

COMMIT;
