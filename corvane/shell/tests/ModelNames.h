// The name list of the design template library as the first start writes it: "成年女性" ...
// "儿童", each line ending in CR LF, in GBK.
#pragma once

const char kModelNamBytes[] = "\xb3\xc9\xc4\xea\xc5\xae\xd0\xd4\r\n\xb3\xc9\xc4\xea\xc4\xd0\xd0\xd4\r\n"
                              "\xc9\xd9\xc5\xae\r\n\xc9\xd9\xc4\xd0\r\n\xc0\xcf\xc4\xea\xc5\xae\xd0\xd4\r\n"
                              "\xc0\xcf\xc4\xea\xc4\xd0\xd0\xd4\r\n\xb6\xf9\xcd\xaf\r\n";
