// The stock synchronisation answer's byte reader against nlohmann's own parser: for each text,
// whole and in pieces that break every token, the same events in the same order and the same
// verdict, over the corners where a reader of its own would part from it (escapes and surrogates,
// bytes that are not UTF-8, control characters, the number forms and ranges, literals, white
// space, a byte order mark, what follows the value).
#include "app/ekranlar/eticaret/ssy_cozumleyici.h"
#include "app/tarvix_shared/core/json.h"

#include <nlohmann/json.hpp>

#include <QtTest>

#include <cstdio>
#include <string>
#include <vector>

using namespace tarvix;

namespace tst_ssy_cozumleme {

namespace {

// Every event as a line; a text as its bytes in hexadecimal, a fraction with all its digits.
class Kayitci {
public:
    std::vector<std::string> olaylar;

    bool null() { return ekle("null"); }
    bool boolean(bool b) { return ekle(b ? "true" : "false"); }
    bool number_integer(Json::number_integer_t n) { return ekle("i " + std::to_string(n)); }
    bool number_unsigned(Json::number_unsigned_t n) { return ekle("u " + std::to_string(n)); }
    bool number_float(Json::number_float_t d, const Json::string_t &) {
        char b[40];
        std::snprintf(b, sizeof b, "d %.17g", d);
        return ekle(b);
    }
    bool string(Json::string_t &m) { return ekle("s " + onaltilik(m)); }
    bool binary(Json::binary_t &) { return ekle("binary"); }
    bool start_object(std::size_t) { return ekle("{"); }
    bool end_object() { return ekle("}"); }
    bool start_array(std::size_t) { return ekle("["); }
    bool end_array() { return ekle("]"); }
    bool key(Json::string_t &k) { return ekle("k " + onaltilik(k)); }
    bool parse_error(std::size_t, const std::string &, const Json::exception &) { return false; }

private:
    bool ekle(std::string s) {
        olaylar.push_back(std::move(s));
        return true;
    }
    static std::string onaltilik(const std::string &m) {
        std::string s;
        char b[4];
        for (const unsigned char c : m) {
            std::snprintf(b, sizeof b, "%02x", c);
            s += b;
        }
        return s;
    }
};

// The text in pieces of one size, as an answer comes off the connection.
struct Parcalar {
    const std::string &metin;
    std::size_t boy;
    std::size_t yer = 0;
    const char *p = nullptr;
    const char *son = nullptr;
    bool doldur() {
        if (yer == metin.size())
            return false;
        const std::size_t n = std::min(boy, metin.size() - yer);
        p = metin.data() + yer;
        son = p + n;
        yer += n;
        return true;
    }
};

} // namespace

class TstSsyCozumleme : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nlohmannIleAyni_data() {
        QTest::addColumn<QByteArray>("metin");
        const auto satir = [](const char *ad, QByteArray m) {
            QTest::newRow(ad) << m;
        };
        satir("belge", R"({"data": {"a": [1, -2, 3.5, "x", true, false, null, {}, []]}, "success": true})");
        satir("boşluklar", " \t\r\n{ \"a\" :\n[ 1 ,2 ] }\r\n ");
        satir("üst düzey sayı", "42");
        satir("üst düzey metin", R"("tek")");
        satir("boş nesne ve dizi", R"([{}, [], [[]], {"a": {}}])");
        satir("aynı anahtar iki kez", R"({"a": 1, "a": 2})");
        // Texts: escapes, a code point below and above the surrogates, a pair, the NUL escape.
        satir(
            "kaçışlar",
            "[\"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"\\u00e7\\u011F\\u20AC\", \"\\ud83d\\ude00\", \"a\\u0000b\"]");
        satir("utf-8",
              "[\"çğış € \xf0\x9f\x98\x80 \xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf\"]");
        satir("uzun düz metin",
              QByteArray("[\"") + QByteArray(5000, 'a') + "\\n" + QByteArray(300, 'b') + "\"]");
        satir("yalnız yüksek vekil", R"(["\ud83d"])");
        satir("yalnız düşük vekil", R"(["\ude00"])");
        satir("vekilden sonra başka kaçış", R"(["\ud83d\n"])");
        satir("vekil çifti ters", R"(["\ude00\ud83d"])");
        satir("eksik onaltılık", R"(["\u12"])");
        satir("onaltılık değil", R"(["\u12g4"])");
        satir("bilinmeyen kaçış", R"(["\x41"])");
        satir("denetim karakteri", "[\"a\tb\"]");
        satir("NUL bayt", QByteArray("[\"a\0b\"]", 7));
        satir("7f", "[\"a\x7f\"]");
        satir("uzun biçim c0", "[\"\xc0\x80\"]");
        satir("uzun biçim e0", "[\"\xe0\x9f\xbf\"]");
        satir("uzun biçim f0", "[\"\xf0\x8f\xbf\xbf\"]");
        satir("utf-8 vekil", "[\"\xed\xa0\x80\"]");
        satir("10FFFF ötesi", "[\"\xf4\x90\x80\x80\"]");
        satir("f5", "[\"\xf5\x80\x80\x80\"]");
        satir("tek devam baytı", "[\"\x80\"]");
        satir("yarım karakter", "[\"\xc3\"]");
        satir("devamı eksik", "[\"\xe2\x82x\"]");
        satir("anahtarda bozuk utf-8", "{\"\xff\": 1}");
        satir("kapanmayan metin", "[\"abc");
        // Numbers: forms, signs, the integer types' edges and past them, fractions out of range.
        satir("sayılar", "[0, -0, 1, -1, 10, 1.5, -1.5, 1e3, 1E3, 1e+3, 1e-3, 0.5e1, -0.0, 123456789012]");
        satir("tamsayı sınırları",
              "[9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809, "
              "18446744073709551615, 18446744073709551616, 123456789012345678901234567890]");
        satir("kesir sınırları", "[1.7976931348623157e308, 4.9e-324, 1e-400, 2.2250738585072014e-308]");
        satir("çok büyük kesir", "[1e309]");
        satir("çok büyük eksi kesir", "[-1e400]");
        satir("baştaki sıfır", "[01]");
        satir("artı işareti", "[+1]");
        satir("noktadan sonra rakam yok", "[1.]");
        satir("noktayla başlar", "[.5]");
        satir("üs boş", "[1e]");
        satir("üs işaretli boş", "[1e+]");
        satir("yalnız eksi", "[-]");
        satir("eksiden sonra harf", "[-a]");
        satir("sayıdan sonra harf", "[1x]");
        satir("onaltılık sayı", "[0x10]");
        satir("nan", "[NaN]");
        // Literals and the structure.
        satir("kelimeler", "[true, false, null]");
        satir("eksik kelime", "[tru]");
        satir("büyük harf kelime", "[True]");
        satir("kelimeden sonra harf", "[nullx]");
        satir("sondaki virgül dizide", "[1, 2,]");
        satir("sondaki virgül nesnede", R"({"a": 1,})");
        satir("iki nokta yok", R"({"a" 1})");
        satir("anahtar metin değil", "{a: 1}");
        satir("anahtar sayı", "{1: 1}");
        satir("virgül yok", "[1 2]");
        satir("yanlış kapanış", "[1}");
        satir("kapanmamış", R"({"a": [1, 2)");
        satir("fazla kapanış", "[1]]");
        satir("ardından başka değer", "{} {}");
        satir("ardından çöp", "[1] x");
        satir("boş", "");
        satir("yalnız boşluk", " \n\t ");
        satir("yorum", "[1 /* a */]");
        satir("dikey sekme boşluk değil", "[1,\v2]");
        satir("bayt sırası işareti", "\xef\xbb\xbf{\"a\": 1}");
        satir("yarım bayt sırası işareti", "\xef\xbb{\"a\": 1}");
        satir("ortada bayt sırası işareti", " \xef\xbb\xbf{}");
        satir("derin", QByteArray("[").repeated(300) + QByteArray("]").repeated(300));
        satir("derin kapanmamış", QByteArray("[{\"a\":").repeated(100));
    }
    void nlohmannIleAyni() {
        QFETCH(QByteArray, metin);
        const std::string m = metin.toStdString();
        Kayitci beklenen;
        const bool beklenenSonuc = Json::sax_parse(m, &beklenen);
        for (const std::size_t boy : {m.size() + 1, std::size_t(1), std::size_t(7)}) {
            Parcalar kaynak{.metin = m, .boy = boy};
            Kayitci okunan;
            const bool sonuc = ssy::cozumleme::oku(kaynak, okunan);
            QCOMPARE(sonuc, beklenenSonuc);
            // Both stop at the same place: the events before a failure are the same too.
            QCOMPARE(okunan.olaylar, beklenen.olaylar);
        }
    }

    // A handler that says stop ends the read there, false.
    void isleyiciDurdurur() {
        struct Durduran : Kayitci {
            bool number_unsigned(Json::number_unsigned_t n) { return n != 2 && Kayitci::number_unsigned(n); }
        } durduran;
        const std::string m = "[1, 2, 3]";
        Parcalar kaynak{.metin = m, .boy = m.size()};
        QVERIFY(!ssy::cozumleme::oku(kaynak, durduran));
        QCOMPARE(durduran.olaylar, (std::vector<std::string>{"[", "u 1"}));
    }
};

} // namespace tst_ssy_cozumleme

#include "tests/destek/test_kaydi.h"
QTEST_MAIN(tst_ssy_cozumleme::TstSsyCozumleme)
#include "tst_ssy_cozumleme.moc"
