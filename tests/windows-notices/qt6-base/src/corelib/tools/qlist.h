// a declaration header every module includes
