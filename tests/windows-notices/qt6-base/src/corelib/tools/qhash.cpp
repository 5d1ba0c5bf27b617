// QHash, with the SipHash of the folder's attribution
