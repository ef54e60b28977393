// placeholder until the numbers land
