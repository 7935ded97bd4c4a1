"""The window's font as the page serves it: every glyph of Wine's font with
its outline, width and hints, in a file the browser takes."""
import os

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.otBase import OTTableWriter

from harness import PageCase
import harness

ORIGINAL = '/usr/share/wine/fonts/tahoma.ttf'

# Until every face the page asked for has loaded or failed.
FACES = '''
const done = arguments[arguments.length - 1];
document.fonts.load('11px "Velmora Tahoma"').then(
  () => document.fonts.ready.then(() => done([...document.fonts].map((f) => [f.family, f.status]))),
  (e) => done(String(e)));
'''


def layout(font, tag):
    """A layout table's features and lookups, by glyph number: a language
    system that only repeats its script's default is left out of a
    subset, and means the same."""
    writer = OTTableWriter(tableTag=tag)
    font[tag].table.LookupList.compile(writer, font)
    features = [(r.FeatureTag, r.Feature.LookupListIndex)
                for r in font[tag].table.FeatureList.FeatureRecord]
    return features, writer.getAllData()


class FontTest(PageCase):
    def test_every_glyph_is_kept(self):
        served_path = os.path.join(harness.SITE, 'tahoma.woff2')
        if not os.path.exists(served_path):
            self.skipTest('the site was built without the font')
        original, served = TTFont(ORIGINAL), TTFont(served_path)
        self.assertEqual(served.flavor, 'woff2')
        self.assertEqual(len(served.getGlyphOrder()), len(original.getGlyphOrder()))
        self.assertEqual({c: served.getGlyphID(g) for c, g in served.getBestCmap().items()},
                         {c: original.getGlyphID(g) for c, g in original.getBestCmap().items()})
        glyphs = zip(original.getGlyphOrder(), served.getGlyphOrder())
        for a, b in glyphs:
            with self.subTest(glyph=a):
                self.assertEqual(served['hmtx'][b], original['hmtx'][a])
                coordinates = served['glyf'][b].getCoordinates(served['glyf'])
                self.assertEqual(list(coordinates[0]),
                                 list(original['glyf'][a].getCoordinates(original['glyf'])[0]))
                self.assertEqual(list(coordinates[1]),
                                 list(original['glyf'][a].getCoordinates(original['glyf'])[1]))
        for table in ('cvt ', 'gasp', 'VDMX', 'OS/2', 'hhea'):
            with self.subTest(table=table):
                self.assertEqual(served[table].compile(served), original[table].compile(original))
        for table in ('GPOS', 'GSUB'):
            with self.subTest(table=table):
                self.assertEqual(layout(served, table), layout(original, table))
        # The copyright and the licence are part of the font itself too.
        self.assertEqual(sorted((r.nameID, r.platformID, r.toUnicode()) for r in served['name'].names),
                         sorted((r.nameID, r.platformID, r.toUnicode()) for r in original['name'].names))

    def test_the_browser_takes_the_face(self):
        if not os.path.exists(os.path.join(harness.SITE, 'tahoma.woff2')):
            self.skipTest('the site was built without the font')
        self.open()
        self.assertEqual(self.driver.execute_async_script(FACES), [['Velmora Tahoma', 'loaded']])
