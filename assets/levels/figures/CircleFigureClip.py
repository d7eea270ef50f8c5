"""A ring of eight hams, each lying along its radius."""
ham(71.5, 0, r=0)
ham(50.6, 50.6, r=45)
ham(0, 71.5, r=90)
ham(-50.6, 50.6, r=135)
ham(-71.5, 0, r=180)
ham(-50.6, -50.6, r=-135)
ham(0, -71.5, r=-90)
ham(50.6, -50.6, r=-45)
