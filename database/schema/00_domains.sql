-- Domains and generators. The files of this folder run in name order, on an empty UTF8 database:
--
--   (echo "CREATE DATABASE 'server:company.fdb' PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8;"
--    cat database/schema/*.sql) | isql-fb -bail -charset UTF8 -user SYSDBA
--
-- Throughout the schema:
--   * A table is J + module + subject + M (header or master) or D (lines).
--   * 8888-08-08 is "no date" and 888888 "no month"; months are integers YYYYMM.
--   * CRUSER, CRDT, MDFUSER and MDFDT say who created and last changed a row, and when.
--   * There are no foreign keys: links hold '', 0 or '*' for "none", and a few children are stored
--     before their parent.

-- The upgrade steps declare their columns through these domains.
CREATE DOMAIN DM_BLOB          AS BLOB SUB_TYPE BINARY;
CREATE DOMAIN DM_RATE_N6_3     AS NUMERIC(6,3);
CREATE DOMAIN DMCONSTNO_VC20   AS VARCHAR(20);
CREATE DOMAIN DMCURR_VC10      AS VARCHAR(10);
CREATE DOMAIN DMCUSTNO_VC10    AS VARCHAR(10);
CREATE DOMAIN DMDATE           AS DATE DEFAULT '8888-08-08' NOT NULL;
CREATE DOMAIN DMDATE_NULL      AS DATE;
CREATE DOMAIN DMDT             AS TIMESTAMP;
CREATE DOMAIN DMHARDVALUE_SINT AS SMALLINT;
CREATE DOMAIN DMINT            AS INTEGER;
CREATE DOMAIN DMKGQTY          AS NUMERIC(18,4);
CREATE DOMAIN DMPLACE40        AS VARCHAR(40);
CREATE DOMAIN DMRMK250         AS VARCHAR(250);
CREATE DOMAIN DMRMK500         AS VARCHAR(500);
CREATE DOMAIN DMRMK_VC1000     AS VARCHAR(1000);
CREATE DOMAIN DMRMK_VC120      AS VARCHAR(120);
CREATE DOMAIN DMRMK_VC60       AS VARCHAR(60);
CREATE DOMAIN DMSHIPNO_VC14    AS VARCHAR(14);
CREATE DOMAIN DMSNO_INT        AS INTEGER;
CREATE DOMAIN DMTIME           AS TIME;
CREATE DOMAIN DMUSER_VC10      AS VARCHAR(10);
CREATE DOMAIN DMWAGE           AS NUMERIC(18,4);
CREATE DOMAIN DMWKHR           AS NUMERIC(18,4);
CREATE DOMAIN DMYM             AS INTEGER;

CREATE GENERATOR MIS_SNO;      -- every integer row key; also stock-adjustment numbers
CREATE GENERATOR GN_ORDERNO;   -- sales orders and quotations
CREATE GENERATOR GN_WKISSUNO;  -- purchase, outsourcing and repair orders
CREATE GENERATOR GN_INQRY;     -- price enquiries
CREATE GENERATOR GN_SHIPNO;    -- shipments and lend-outs
CREATE GENERATOR GN_WKINNO;    -- purchase and outsourcing receipts
CREATE GENERATOR GN_LOTNO;     -- batches
CREATE GENERATOR GN_ISPNO;     -- serial numbers of single pieces
CREATE GENERATOR GN_LEGNO;     -- vouchers
CREATE GENERATOR GN_SHIPSNO;   -- voucher settlement links

COMMIT;
