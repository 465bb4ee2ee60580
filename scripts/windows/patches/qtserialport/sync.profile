# Qt 6.4 finds a module's headers through this file, which Qt 6.8 no longer has.
%modules = ("QtSerialPort" => "$basedir/src/serialport");
