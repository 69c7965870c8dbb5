insert into jacinvom (invono, taxname, invodt, initdt, fndt, invormk, shipno, custno, rcvname, rcvno, amt, tx,
                      invostate, cruser, crdt, mdfuser, mdfdt)
values (:invono, :taxname, :initdt, :initdt, :fndt, '', '', '', '', '', 0, 0,
        '9', '', current_timestamp, '', current_timestamp)
