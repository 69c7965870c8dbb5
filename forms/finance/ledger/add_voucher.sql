insert into jaclegm (legno, legdt, dtsno, fintx, legstate, cruser, crdt, mdfuser, mdfdt)
values (gen_id(gn_legno, 1), :legdt, :dtsno, :fintx, :legstate, :signature, :stamp, :signature, :stamp)
returning legno
