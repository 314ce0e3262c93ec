# PARAMETER ? lists the parameter table; with eval each text is replaced by
# the value of its formula, with ver=on the entries come in the keyed form.
PARAMETER nam='A', set='2*B'
PARAMETER nam='B', set='3+4'
PARAMETER ?
PARAMETER ?, eval
PARAMETER ?, ver=on
PARAMETER ?, nam='A', eval
PARAMETER ?, nam='C'
