// includes the MD5 code and the Unicode tables
