-- Items, their bills of materials, processes and partners' part numbers.

CREATE TABLE JSAITEMM (
    ITEMNO         VARCHAR(40) NOT NULL,
    ITEMNO2        VARCHAR(30) DEFAULT '' NOT NULL,  -- category; one containing '停用' disables the item
    ITNAME         VARCHAR(120),
    ITENAME        VARCHAR(120),
    ITMTRA         VARCHAR(40),      -- brand or material
    ITSIZE         VARCHAR(120),
    ITTHISQTY      NUMERIC(18,4) DEFAULT 0,  -- current stock, kept by the triggers
    ITPLACE        VARCHAR(40),
    ITUNIT         VARCHAR(10) DEFAULT '' NOT NULL,  -- stock unit
    ITCOST         DOUBLE PRECISION DEFAULT 0 NOT NULL,  -- standard cost
    ITLASTQTY      NUMERIC(18,4),    -- safety stock
    ITDIA          NUMERIC(18,4),
    ITLENGTH       NUMERIC(18,4),    -- volume
    ITPRICE        DOUBLE PRECISION DEFAULT 0 NOT NULL,  -- list price
    ITRMK          VARCHAR(250),
    PICTNO         VARCHAR(40) DEFAULT '' NOT NULL,  -- drawing number
    ORDUNIT        VARCHAR(10) DEFAULT '' NOT NULL,  -- sales unit
    PCUNIT         INTEGER,
    UNITCTN        NUMERIC(18,4),    -- stock units in a sales unit
    MTRADIA        NUMERIC(18,4),    -- wire diameter
    HARDTYPE       VARCHAR(5),
    HARD_H         SMALLINT,
    HARD_L         SMALLINT,
    PLATNO         VARCHAR(40),      -- surface treatment or colour
    WT1            NUMERIC(18,4),    -- unit weight: semi-finished, formed, finished
    WT2            NUMERIC(18,4),
    WT3            NUMERIC(18,4),
    INV_YN         VARCHAR(1) DEFAULT '' NOT NULL,  -- kept in stock
    WIP_YN         VARCHAR(1) DEFAULT '' NOT NULL,  -- work in process
    DESCNO         VARCHAR(40),      -- product barcode
    H_TYPE         VARCHAR(60),
    T_TYPE         VARCHAR(20),
    T_LENGTH       NUMERIC(18,4),
    LENGTH0        NUMERIC(18,4),
    MANO           VARCHAR(20),      -- wire material (JINMAM)
    ITNOTE         VARCHAR(500),
    P_TYPE         VARCHAR(60),      -- delivery note
    TL_TYPE        VARCHAR(60),      -- base x height of a pallet
    PC_ITUNIT      NUMERIC(18,4),
    WS_TYPE        VARCHAR(20),
    UNIT_ITUNIT    NUMERIC(18,4),
    PCBOX          SMALLINT,
    SWSIZE         VARCHAR(40),
    ITMARK         VARCHAR(250),
    LOSSRATIO      NUMERIC(9,3),
    U_RATIO        NUMERIC(18,4),
    SHEET_X        NUMERIC(18,4),
    SHEET_Y        NUMERIC(18,4),
    WKTIME         TIME,
    MTRA_X         NUMERIC(18,4),
    MTRA_Y         NUMERIC(18,4),
    X_QTY          SMALLINT,
    Y_QTY          SMALLINT,
    CRUSER         VARCHAR(10),
    CRDT           TIMESTAMP,
    MDFUSER        VARCHAR(10),
    MDFDT          TIMESTAMP,
    ITPRICE1       NUMERIC(18,4),    -- price levels
    ITPRICE2       NUMERIC(18,4),
    ITPRICE3       NUMERIC(18,4),
    ITPRICE4       NUMERIC(18,4),
    ITPRICE5       NUMERIC(18,4),
    ITNOTE_C       BLOB SUB_TYPE TEXT,
    LASTINDT       DATE,             -- last receipt, kept by the triggers
    LASTINCOST     NUMERIC(18,4),
    LASTSUPPNO     VARCHAR(40),
    LASTSALEDT     DATE,             -- last shipment, kept by the triggers
    LASTSALEPRICE  NUMERIC(18,4),
    LASTSALECUSTNO VARCHAR(40),
    ITQCRMK        VARCHAR(250),
    ITPROP0        VARCHAR(60),
    ITPROP1        VARCHAR(60),
    ITPROP2        VARCHAR(60),
    ITPROP3        VARCHAR(60),
    ITPROP4        VARCHAR(60),
    ITPROP5        VARCHAR(60),
    ITPROP6        VARCHAR(60),
    ITPROP7        VARCHAR(60),
    ITPROP8        VARCHAR(60),
    ITPROP9        VARCHAR(60),      -- name on invoices
    ITEMBLOB       BLOB SUB_TYPE TEXT,
    PLTMTRA        VARCHAR(40),      -- pallet, carton, box and bag materials
    CTNMTRA        VARCHAR(40),
    BOXMTRA        VARCHAR(40),
    BAGMTRA        VARCHAR(40),
    CTNPLT         NUMERIC(18,4),
    PCBAG          NUMERIC(18,4),
    PKMANO1        VARCHAR(60),
    PKMANO2        VARCHAR(60),
    PKMANO3        VARCHAR(60),
    PKMANO4        VARCHAR(60),
    PKMANO5        VARCHAR(60),
    ODP1           NUMERIC(18,4),    -- purchase batch size
    ODP2           NUMERIC(18,4),
    ODP3           NUMERIC(18,4),
    ODP4           NUMERIC(18,4),
    ODP5           NUMERIC(18,4),
    CONSTRAINT PK_JSAITEMM PRIMARY KEY (ITEMNO)
);
CREATE INDEX JSAITEMM_ITEMNO2 ON JSAITEMM (ITEMNO2);
CREATE INDEX JSAITEMM_DESCNO ON JSAITEMM (DESCNO);

-- Bills of materials: a component line (SUBITEMNO) or, with SUBITEMNO empty, a process line.
CREATE TABLE JPCITPCNAMED (
    PK_ITPCNAME  INTEGER NOT NULL,
    ITEMNO       VARCHAR(40) DEFAULT '' NOT NULL,  -- the parent
    PK_PCNAME    INTEGER DEFAULT 0 NOT NULL,  -- process (JPCPCNAME)
    ITPATHSERNO  VARCHAR(10) DEFAULT '' NOT NULL,  -- sequence within the parent
    SUBITEMNO    VARCHAR(40) DEFAULT '' NOT NULL,
    PCPRICE      DOUBLE PRECISION DEFAULT 0 NOT NULL,
    RMK          VARCHAR(120),
    QTY_MIN      NUMERIC(18,4),
    U_RATIO      NUMERIC(18,4),    -- quantity in one unit of the parent
    BOMPCNAME    VARCHAR(40),
    LEADTIME     NUMERIC(18,4),
    MCHNO        VARCHAR(20),
    PDTEAM       VARCHAR(20),
    CRUSER       VARCHAR(10),
    CRDT         TIMESTAMP,
    MDFUSER      VARCHAR(10),
    MDFDT        TIMESTAMP,
    PCWT         NUMERIC(18,4),
    COSTUNIT     VARCHAR(20),
    KGPRICE      NUMERIC(18,4),
    VERSNO       VARCHAR(40),
    PATHPICTNO   VARCHAR(60),
    PCRMK2       VARCHAR(250),
    PDCOST_MT    NUMERIC(18,4),
    PDCOST_MTKG  NUMERIC(18,4),
    PDCOST_LAB   NUMERIC(18,4),
    PDCOST_LABKG NUMERIC(18,4),
    CONSTRAINT PK_JPCITPCNAMED PRIMARY KEY (PK_ITPCNAME)
);
CREATE INDEX JPCITPCNAMED_ITEMNO ON JPCITPCNAMED (ITEMNO, SUBITEMNO);

-- Manufacturing processes.
CREATE TABLE JPCPCNAME (
    PK_PCNAME INTEGER NOT NULL,
    PCNAME    VARCHAR(20) DEFAULT '' NOT NULL,
    MINTIME   SMALLINT DEFAULT 0 NOT NULL,  -- days for a rush order
    TEAM      VARCHAR(8) DEFAULT '' NOT NULL,
    MAXTIME   SMALLINT,         -- days as a rule
    COSTUNIT  SMALLINT,         -- process points
    LOTINV    SMALLINT,         -- 1: an outsourcing receipt creates batch stock
    PCMCHNO   VARCHAR(60),
    PCEMPNO   VARCHAR(60),
    PCMRMK1   VARCHAR(250),
    PCMRMK2   VARCHAR(250),
    PCMRMK3   VARCHAR(250),
    PCMRMK4   VARCHAR(250),
    PCMRMK5   VARCHAR(250),
    PCMRMK6   VARCHAR(250),
    PCMRMK7   VARCHAR(250),
    PNSERNO   VARCHAR(20),      -- sequence number
    CONSTRAINT PK_JPCPCNAME PRIMARY KEY (PK_PCNAME)
);

-- A partner's own number and price for an item. The lines of stock-count sheets live here too:
-- CUITNO is '[ITQCHK]' and the sheet's key, THISQTY the book stock and CUCOST the counted stock.
CREATE TABLE JSACUITEMD (
    PK_CUITEM   INTEGER NOT NULL,
    ITEMNO      VARCHAR(40) DEFAULT '' NOT NULL,
    CUSTNO      VARCHAR(10) DEFAULT '' NOT NULL,
    CUITNO      VARCHAR(20),
    SAPRICE     DOUBLE PRECISION DEFAULT 0 NOT NULL,  -- the partner's price
    CUCOST      NUMERIC(18,4),
    THISQTY     NUMERIC(18,4),
    PLACENO     VARCHAR(40),
    ITCURMK     VARCHAR(150),
    CDNAME      VARCHAR(60),
    CUSTPARTNO  VARCHAR(40) DEFAULT '' NOT NULL,
    CUSTSIZE    VARCHAR(40) DEFAULT '' NOT NULL,
    UNITCTN     NUMERIC(18,4),
    ORDUNIT     VARCHAR(10) DEFAULT '' NOT NULL,
    DESCNO      VARCHAR(40),      -- second part number
    PICTNO      VARCHAR(40),
    ITUNIT_UNIT NUMERIC(18,4),
    PCBOX       SMALLINT,
    CUITMANO    VARCHAR(20),
    CUPKNW      NUMERIC(18,4),    -- packed net and gross weight
    CUPKGW      NUMERIC(18,4),
    PKRMK       VARCHAR(250),
    SHIPRMK     VARCHAR(250),
    CRUSER      VARCHAR(10),
    CRDT        TIMESTAMP,
    MDFUSER     VARCHAR(10),
    MDFDT       TIMESTAMP,
    CONSTRAINT PK_JSACUITEMD PRIMARY KEY (PK_CUITEM)
);
CREATE INDEX JSACUITEMD_ITEMNO ON JSACUITEMD (ITEMNO, CUSTNO);
CREATE INDEX JSACUITEMD_CUSTNO ON JSACUITEMD (CUSTNO, CUSTPARTNO);
CREATE INDEX JSACUITEMD_CUITNO ON JSACUITEMD (CUITNO);

-- A customer's drawing and packing data for an item. Only read.
CREATE TABLE JSAITEMDCUST (
    PK_ITCUST  INTEGER NOT NULL,
    ITEMNO     VARCHAR(40),
    CUSTNO     VARCHAR(10),
    CUSTPARTNO VARCHAR(40),
    PICTNO     VARCHAR(40),
    SAPRICE    NUMERIC(18,4),
    UNITCTN    NUMERIC(18,4),
    CUPKNW     NUMERIC(18,4),
    CUPKGW     NUMERIC(18,4),
    PKMANO4    VARCHAR(60),
    CRUSER     VARCHAR(10),
    CRDT       TIMESTAMP,
    MDFUSER    VARCHAR(10),
    MDFDT      TIMESTAMP,
    CONSTRAINT PK_JSAITEMDCUST PRIMARY KEY (PK_ITCUST)
);
CREATE INDEX JSAITEMDCUST_ITEMNO ON JSAITEMDCUST (ITEMNO, CUSTNO);

-- A customer's prices, each valid up to DT_E. Only read.
CREATE TABLE JSACUITPRICE (
    PK_CUPRICE INTEGER NOT NULL,
    CUSTNO     VARCHAR(10),
    ITEMNO     VARCHAR(40),
    WKDESC2    VARCHAR(250),  -- begins with '[CUPRICE]' on an item price
    DT_S       DATE,
    DT_E       DATE,
    CUPRICE    NUMERIC(18,4),
    PRICERMK   VARCHAR(120),
    CRUSER     VARCHAR(10),
    CRDT       TIMESTAMP,
    MDFUSER    VARCHAR(10),
    MDFDT      TIMESTAMP,
    CONSTRAINT PK_JSACUITPRICE PRIMARY KEY (PK_CUPRICE)
);
CREATE INDEX JSACUITPRICE_CUSTNO ON JSACUITPRICE (CUSTNO, ITEMNO);

COMMIT;
