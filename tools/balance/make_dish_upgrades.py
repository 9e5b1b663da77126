#!/usr/bin/env python3
"""Writes the titles and descriptions of every dish's upgrades. Run it after adding or renaming a dish."""

import csv
from itertools import cycle
from pathlib import Path

LOCALE = Path(__file__).resolve().parents[2] / "content" / "locale"

DESCRIPTIONS = {
    "Profit": ("{dish}: profit x{{0}}", "{dish}: ganancia x{{0}}", "{dish}: Gewinn x{{0}}"),
    "CookingTime": ("{dish}: {{0}}% less time", "{dish}: {{0}}% menos tiempo", "{dish}: {{0}}% weniger Zeit"),
}

# A dish that is not listed is savoury.
FAMILIES = {
    "drink": "Soda Espresso BubbleTea GreenTea RocketJuice NebulaPunch",
    "sweet": "IceCream Donut Croissant Gelato Custard Mooncake Dango ShavedIce Pancakes Waffle Pie Shortcake"
             " CraterCookie StarCandy CometPop GalaxyCupcake MeteorChocolate StardustCake",
    "animal": "Egg Milk Wool Honey",
    "crop": "Carrot Apple Paddy Corn Tomato GlowMushroom",
}

# The dishes of a family take its titles in turn, so that neighbours on a menu differ. English/Spanish/German.
TITLES = {
    ("savoury", "Profit"): [
        "Secret sauce/Salsa secreta/Geheime Soße", "Family recipe/Receta familiar/Familienrezept",
        "Bigger portions/Raciones grandes/Größere Portionen", "Pinch of sea salt/Pizca de sal/Prise Meersalz",
        "Garden herbs/Hierbas frescas/Gartenkräuter", "House special/Plato de la casa/Spezialität",
        "Market fresh/Del mercado/Marktfrisch", "Pretty plating/Buen emplatado/Schön angerichtet"],
    ("savoury", "CookingTime"): [
        "Hotter stove/Fuego más vivo/Heißerer Herd", "Sharper knives/Cuchillos afilados/Scharfe Messer",
        "Morning prep/Listos al alba/Gut vorbereitet", "Copper pans/Ollas de cobre/Kupferpfannen",
        "Tidy worktop/Encimera en orden/Freie Arbeitsfläche", "Kitchen timer/Reloj de cocina/Küchenwecker",
        "Quick fingers/Dedos ágiles/Flinke Finger"],
    ("sweet", "Profit"): [
        "Cherry on top/La guinda/Kirsche obendrauf", "Sprinkles/Virutas de colores/Bunte Streusel",
        "Real vanilla/Vainilla natural/Echte Vanille", "Caramel drizzle/Hilo de caramelo/Karamellguss",
        "Whipped cream/Nata montada/Schlagsahne", "Granny's touch/Toque de la abuela/Wie bei Oma"],
    ("sweet", "CookingTime"): [
        "Turbo whisk/Batidora turbo/Turbo-Rührer", "Bigger bowls/Cuencos más grandes/Größere Schüsseln",
        "New moulds/Moldes nuevos/Neue Formen", "Piping bag/Manga pastelera/Spritzbeutel"],
    ("drink", "Profit"): [
        "Tall cups/Vasos altos/Große Becher", "Signature blend/Mezcla de la casa/Hausmischung",
        "Spring water/Agua de manantial/Quellwasser"],
    ("drink", "CookingTime"): [
        "Quick pour/Servido al vuelo/Flott gezapft", "Second tap/Segundo grifo/Zweiter Hahn",
        "Cups at hand/Vasos a mano/Becher griffbereit"],
    ("animal", "Profit"): ["Happy animals/Animales felices/Glückliche Tiere", "Clover meadow/Prado de trébol/Kleewiese"],
    ("animal", "CookingTime"): ["Early risers/Madrugadores/Frühaufsteher", "Barn radio/Radio en el establo/Stallradio"],
    ("crop", "Profit"): [
        "Rich soil/Tierra fértil/Guter Boden", "Heirloom seeds/Semillas antiguas/Alte Sorten",
        "Blue ribbon/Cosecha premiada/Preisgekrönt"],
    ("crop", "CookingTime"): ["Sprinklers/Aspersores/Bewässerung", "Green thumb/Buena mano/Grüner Daumen"],
}


def main():
    family_of = {dish: family for family, dishes in FAMILIES.items() for dish in dishes.split()}
    titles = {key: cycle(pool) for key, pool in TITLES.items()}
    with open(LOCALE / "dishes.csv", encoding="utf-8") as source:
        header, *dishes = csv.reader(source)
    with open(LOCALE / "dish_upgrades.csv", "w", encoding="utf-8", newline="") as target:
        out = csv.writer(target, lineterminator="\n")
        out.writerow(header)
        for term, *names in dishes:
            dish = term.removeprefix("Dish/")
            for kind, forms in DESCRIPTIONS.items():
                title = next(titles[family_of.get(dish, "savoury"), kind])
                out.writerow([f"Upgrade/{kind}-{dish}-0", *title.split("/")])
                out.writerow([f"Desc_Upgrade/{kind}-{dish}", *(form.format(dish=name) for form, name in zip(forms, names))])


if __name__ == "__main__":
    main()
