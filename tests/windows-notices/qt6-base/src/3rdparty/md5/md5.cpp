// MD5, included by qcryptographichash.cpp
