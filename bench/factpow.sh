# The two factpow solutions at n = 10^9: the factorial loop's 10^9 modular products take a
# few seconds; the power takes about 60 squarings.
for prog in factpow-solution-wrong-overflow factpow-solution-wrong-nomod; do
  echo 1000000000 | measure "$prog, n = 1000000000" "$BIN/$prog" >/dev/null
done
