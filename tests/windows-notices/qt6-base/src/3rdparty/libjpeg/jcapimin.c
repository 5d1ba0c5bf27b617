// jpeg
