// The demo company's support tickets: every status, category and priority over the last 120
// days, each with 1 to 25 messages of the staff, the support team and the system, about one
// message in five with files (drawn PNG and JPEG pictures, small WEBP and GIF pictures, PDFs, a
// file of no known type and one 9 MB picture); a set of a thousand or more adds one long
// conversation of 200 messages twice, with 40 pictures and without.
#include "demo_sunucu/demo_cok_parca.h"
#include "demo_sunucu/demo_saat.h"
#include "demo_sunucu/moduller/destek/destek_ic.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace tarvix::demo::destek {

namespace {

// The generator reaches these rows by their position in kKisiler, so moving a row there changes
// who opens which ticket even though the ids stay the same. The owner must stay at index 0 and the
// clerk at index 1: uret asks for both by number.
struct Kisi {
    qint64 id;
    const char *ad;
};

// The owner, the warehouse clerk and three more of the demo company's staff.
constexpr std::array<Kisi, 5> kKisiler{{{1, "Demo Kullanıcı"},
                                        {8, "Depo Sorumlusu"},
                                        {7, "Muhasebe Katibi"},
                                        {12, "Pazaryeri Personeli"},
                                        {2, "Kasa Personeli"}}};
// One of the four names is empty, so part of the support messages carry no name, and a reader of
// the tickets meets that case too. The long conversations at the end of uret take the first two
// entries by index.
constexpr std::array<const char *, 4> kDestekciler{"Zeynep (Tarvix Destek)", "Emre (Tarvix Destek)", "",
                                                   "Tarvix Destek"};

// kategori holds a key of the "kategoriler" list in secenekler, not its label, and ilk becomes the
// text of the ticket's first message. The topics are dealt out in turn: with 14 of them, tickets
// 0, 14 and 28 share the first one.
struct Konu {
    const char *kategori;
    const char *baslik;
    const char *ilk;
};
constexpr std::array<Konu, 14> kKonular{{
    {"teknik", "Fiş yazıcısı çıktı vermiyor", "Kasada satış yapınca fiş çıkmıyor, yazıcı ışığı yanıyor."},
    {"teknik", "Uygulama açılışta yavaş", "Sabah ilk açılışta ana sayfa bir dakikaya yakın bekliyor."},
    {"fatura", "Abonelik faturası iki kez kesildi", "Bu ay abonelik ücreti kartımdan iki kez çekildi."},
    {"fatura", "Fatura adresi değişikliği", "Şirket adresimiz değişti, faturalarda yeni adres görünmeli."},
    {"entegrasyon", "Trendyol siparişleri gelmiyor", "Dünden beri Trendyol siparişleri panele düşmüyor."},
    {"entegrasyon", "E-Fatura gönderimi hata veriyor", "E-Fatura gönderirken entegratör hatası alıyoruz."},
    {"ozellik", "Toplu fiyat güncellemede yuvarlama",
     "Toplu fiyat güncellemede ,99 ile bitirme seçeneği olsun."},
    {"ozellik", "Stok sayımında barkod sesi", "Sayımda okutulan her barkod için farklı bir ses istiyoruz."},
    {"egitim", "Depolar arası transfer nasıl yapılır?",
     "Yeni depomuza ürün aktarmak istiyorum, adımları nedir?"},
    {"egitim", "Kasa gün sonu raporu", "Gün sonu raporunda nakit farkı nasıl düzeltilir?"},
    {"diger", "Hesabımı başka firmaya taşımak", "Aynı e-posta ile ikinci firmamızı da yönetmek istiyorum."},
    {"diger", "Kullanıcı lisans sayısı",
     "Ek kullanıcı lisansı almak istiyoruz, fiyat bilgisi alabilir miyiz?"},
    {"muhasebe", "KDV beyannamesi tutarı uyuşmuyor",
     "Beyanname ekranındaki KDV ile muhasebecinin hesabı farklı."},
    {"muhasebe", "Muhtasar dönemi yanlış görünüyor",
     "Muhtasar beyannamesi bir önceki aya yazılmış görünüyor."},
}};
constexpr std::array<const char *, 6> kKullaniciYanitlari{
    "Ekran görüntüsünü ekledim.",      "Denedim ama sorun devam ediyor.",      "Teşekkürler, şimdi düzeldi.",
    "Hangi menüden yapmam gerekiyor?", "Yarın sabah tekrar kontrol edeceğim.", "Aynı hata bugün yine oldu."};
// The entry at index 5 doubles as the closing reply that uret adds to answered and solved tickets,
// so a new reply belongs before it only if that index is changed as well.
constexpr std::array<const char *, 6> kDestekYanitlari{
    "Merhaba, talebinizi inceliyoruz. Kısa süre içinde dönüş yapacağız.",
    "Sorunu tekrar oluşturabildik, düzeltme bir sonraki sürümle gelecek.",
    "Ayarlar > Cihazlar menüsünden yazıcıyı yeniden seçip deneyebilir misiniz?",
    "Kaydınızı düzelttik, kontrol edip bilgi verebilir misiniz?",
    "Ekteki kılavuzda adımları bulabilirsiniz.",
    "Sorununuzun çözüldüğünü düşünüyoruz; onaylarsanız talebi kapatabilirsiniz."};
// The order matters: uret picks with (n * 7 + 3) % 5, and since 7 and 5 share no factor, five
// tickets in a row meet all five states. n = 0 to 4 gives cozuldu, acik, beklemede, kapali and
// yanitlandi.
constexpr std::array<const char *, 5> kDurumlar{"acik", "yanitlandi", "beklemede", "cozuldu", "kapali"};
constexpr std::array<const char *, 4> kOncelikler{"dusuk", "normal", "yuksek", "kritik"};

// Encodes a picture into memory through a QBuffer, so no file is written. The quality goes to the
// encoder as given; -1 leaves the choice to Qt's default for the format.
QByteArray resimBaytlari(const QImage &resim, const char *bicim, int kalite = -1) {
    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, bicim, kalite);
    return bayt;
}

// A screen-like picture: a window frame, a side bar and a few rows, in the seed's colours.
QImage ciz(int genislik, int yukseklik, QRgb renk, int satir) {
    QImage resim(genislik, yukseklik, QImage::Format_RGB32);
    resim.fill(0xFFF8FAFC);
    QPainter p(&resim);
    p.fillRect(0, 0, genislik, yukseklik / 9, QColor::fromRgb(renk));
    p.fillRect(0, yukseklik / 9, genislik / 5, yukseklik, QColor(0xE2, 0xE8, 0xF0));
    // The sizes are whole-number fractions of the picture, so the rows fit whatever their count.
    // At 400 pixels high with 4 rows, the step is 400 / 7 = 57, a row is 400 / 15 = 26 high and
    // the first starts at 66. Rows 0, 3, 6 take the given colour, the others grey.
    for (int i = 0; i < satir; ++i)
        p.fillRect(genislik / 4, yukseklik / 6 + i * (yukseklik / (satir + 3)), genislik * 2 / 3,
                   yukseklik / (satir * 3 + 3), QColor::fromRgb(i % 3 == 0 ? renk : 0xFFCBD5E1));
    p.setPen(QPen(QColor(0xDC, 0x26, 0x26), 4));
    p.drawEllipse(QPoint(genislik * 2 / 3, yukseklik / 2), genislik / 8, yukseklik / 8);
    return resim;
}

// A one-page PDF whose page says what it is.
QByteArray pdf(const QString &baslik) {
    // The page's font text is written one byte a character, so a letter outside Latin-1 would come
    // out as a question mark. The title also goes unescaped between parentheses, so it must hold
    // no parenthesis or backslash of its own.
    const QByteArray metin = baslik.toLatin1();
    const QByteArray icerik = "BT /F1 18 Tf 60 760 Td (" + metin + ") Tj ET";
    // An object's number is its place in this list plus one, and the references inside the texts
    // ("2 0 R", "4 0 R") count on that. Inserting or moving an object means renumbering them, and
    // the trailer's root, which is object 1.
    const QList<QByteArray> nesneler{
        "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 "
        "R "
        ">> >> >>",
        "<< /Length " + QByteArray::number(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    QByteArray b = "%PDF-1.4\n";
    QList<qsizetype> konumlar;
    for (qsizetype i = 0; i < nesneler.size(); ++i) {
        // The offset is taken before the object is appended: the cross-reference table below must
        // point at the first byte of each object, counted from the start of the file.
        konumlar.append(b.size());
        b += QByteArray::number(i + 1) + " 0 obj\n" + nesneler[i] + "\nendobj\n";
    }
    const qsizetype xref = b.size();
    // Every table entry is 20 bytes long, line end included, as the PDF format asks: ten digits of
    // offset, five of generation, the letter and the blanks. Entry 0 is the free one, so the count
    // is one more than the objects.
    b += "xref\n0 " + QByteArray::number(nesneler.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype k : konumlar)
        b += QByteArray::number(k).rightJustified(10, '0') + " 00000 n \n";
    b += "trailer\n<< /Size " + QByteArray::number(nesneler.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
    return b;
}

// The smallest pictures of the two formats the stand-in cannot draw.
const QByteArray kWebp = QByteArray::fromBase64("UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA==");
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");

struct Ornek {
    QString ad;
    QByteArray mime;
    QByteArray bayt;
    bool gorsel;
};

// Builds the twelve sample files once; tickets then share their bytes. The order is relied on: the
// seven drawn PNG and JPEG pictures come first, and the long conversation picks among indexes 0 to
// 6. The document sample gives its header's length by hand because the header holds zero bytes, at
// which a plain C string would end.
std::vector<Ornek> ornekler() {
    std::vector<Ornek> o;
    const std::array<QRgb, 4> renkler{0xFF2563EB, 0xFF16A34A, 0xFF9333EA, 0xFFEA580C};
    for (int i = 0; i < 4; ++i)
        o.push_back({QStringLiteral("ekran_goruntusu_%1.png").arg(i + 1), "image/png",
                     resimBaytlari(ciz(640, 400, renkler[size_t(i)], 4 + i), "PNG"), true});
    for (int i = 0; i < 3; ++i)
        o.push_back({QStringLiteral("foto_%1.jpg").arg(i + 1), "image/jpeg",
                     resimBaytlari(ciz(800, 600, renkler[size_t(3 - i)], 6), "JPEG", 80), true});
    o.push_back({QStringLiteral("kucuk.webp"), "image/webp", kWebp, true});
    o.push_back({QStringLiteral("simge.gif"), "image/gif", kGif, true});
    o.push_back({QStringLiteral("kilavuz.pdf"), "application/pdf",
                 pdf(QStringLiteral("Tarvix kullanim kilavuzu")), false});
    o.push_back({QStringLiteral("fatura_ornegi.pdf"), "application/pdf", pdf(QStringLiteral("Fatura ornegi")),
                 false});
    // A server file of none of the five types: the client never opens it itself.
    o.push_back({QStringLiteral("rapor.docx"),
                 "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
                 QByteArray("PK\x03\x04\x14\0\0\0\x08\0", 10) + QByteArray(2000, 'd'), false});
    return o;
}

// A random moment from bas onwards, before son when the two lie at least a minute apart. A shorter
// or negative span is widened to 60 seconds, since a bound must be above zero, so the result can
// then pass son; the caller has to check for that.
QDateTime rastgeleAn(QRandomGenerator &r, const QDateTime &bas, const QDateTime &son) {
    const qint64 aralik = std::max<qint64>(60, bas.secsTo(son));
    return bas.addSecs(qint64(r.bounded(quint64(aralik))));
}

// Draws the id from the one counter all tickets share, so message ids are unique across tickets
// and grow in the order of creation. The message starts without files and as read; the caller adds
// either afterwards.
Mesaj mesaj(Durum &d, const char *tip, const QString &ad, const QString &metin, const QDateTime &zaman) {
    Mesaj m;
    m.id = d.sonrakiMesaj++;
    m.tip = QString::fromLatin1(tip);
    m.ad = ad;
    m.metin = metin;
    m.zaman = zaman;
    return m;
}

} // namespace

std::vector<std::pair<QString, QString>> secenekler(const char *liste) {
    const auto l = [](std::initializer_list<std::pair<const char *, const char *>> satirlar) {
        std::vector<std::pair<QString, QString>> s;
        for (const auto &[d, e] : satirlar)
            s.emplace_back(QString::fromUtf8(d), QString::fromUtf8(e));
        return s;
    };
    // Copied into a std::string so that the comparisons below look at the text; comparing two char
    // pointers would compare addresses. A name that matches neither of the first two lists gets
    // the statuses.
    const std::string ad = liste;
    if (ad == "kategoriler")
        return l({{"teknik", "Teknik Sorun"},
                  {"fatura", "Fatura & Ödeme"},
                  {"entegrasyon", "Entegrasyon (Pazaryeri / E-Fatura)"},
                  {"ozellik", "Özellik Talebi"},
                  {"egitim", "Kullanım & Eğitim"},
                  {"muhasebe", "Muhasebe & Beyanname"},
                  {"diger", "Diğer"}});
    if (ad == "oncelikler")
        return l({{"dusuk", "Düşük"}, {"normal", "Normal"}, {"yuksek", "Yüksek"}, {"kritik", "Kritik"}});
    return l({{"acik", "Açık"},
              {"yanitlandi", "Yanıtlandı"},
              {"beklemede", "Beklemede"},
              {"cozuldu", "Çözüldü"},
              {"kapali", "Kapalı"}});
}

// Searches the list afresh by key, for example "muhasebe" in "kategoriler" gives "Muhasebe &
// Beyanname". The keys must match exactly, letter case included.
QString etiket(const char *liste, const QString &deger) {
    for (const auto &[d, e] : secenekler(liste))
        if (d == deger)
            return e;
    return {};
}

int Talep::okunmamis() const {
    return int(std::count_if(mesajlar.cbegin(), mesajlar.cend(), [](const Mesaj &m) { return m.okunmadi; }));
}

// Goes by the content, not by the file's name or the type it was sent with. Pictures are tried
// first; the PDF test looks at the first five bytes alone.
QByteArray ekTuru(const QByteArray &bayt) {
    const QByteArray resim = resimTuru(bayt);
    if (!resim.isEmpty())
        return resim;
    return bayt.startsWith("%PDF-") ? QByteArrayLiteral("application/pdf") : QByteArray();
}

// Noise does not compress: a picture of about 9 MB.
QByteArray buyukResim() {
    // 1760 by 1780 pixels at three random bytes each make 9,398,400 bytes, and random data leaves
    // the PNG encoder nothing to save. The generator has its own fixed seed, so the picture is the
    // same on every run and does not disturb the draws of uret.
    QImage resim(1760, 1780, QImage::Format_RGB32);
    QRandomGenerator r(166);
    for (int y = 0; y < resim.height(); ++y) {
        auto *satir = reinterpret_cast<quint32 *>(resim.scanLine(y));
        for (int x = 0; x < resim.width(); ++x)
            satir[x] = 0xFF000000u | (r.generate() & 0xFFFFFFu);
    }
    return resimBaytlari(resim, "PNG", 100);
}

// Fills the state with d.sayi tickets, then gives the second one a message with every sample file,
// and for a large set appends the two long conversations. Ids come from the counters in d, so
// records made later by requests go on from there.
void uret(Durum &d) {
    if (d.hazir)
        return;
    // Set before the work, so that another call returns at once and leaves the tickets, with
    // whatever requests have changed in them, as they are.
    d.hazir = true;
    // One generator feeds the whole run. Each draw shifts all that follow, so adding, dropping or
    // reordering a call on r changes every later ticket.
    QRandomGenerator r(20240166);
    const std::vector<Ornek> orn = ornekler();
    const QDateTime simdi = demoSimdi();
    const auto ekle = [&](Mesaj &m, qint64 talepId) {
        // Gives the message one to three files. The same sample may be drawn twice; each then has
        // an id and record of its own. The bytes are not copied per record, because QByteArray
        // shares its data until someone writes to it.
        const int adet = 1 + int(r.bounded(3));
        for (int i = 0; i < adet; ++i) {
            const Ornek &o = orn[size_t(r.bounded(quint32(orn.size())))];
            Ek e{.id = d.sonrakiEk++,
                 .ad = o.ad,
                 .mime = o.mime,
                 .bayt = o.bayt,
                 .boyut = o.bayt.size(),
                 .gorsel = o.gorsel,
                 .talepId = talepId};
            m.ekler.push_back(e.id);
            d.ekler.insert(e.id, e);
        }
    };
    for (int n = 0; n < d.sayi; ++n) {
        Talep t;
        t.id = d.sonrakiTalep++;
        t.no = QStringLiteral("DST-%1").arg(100000 + t.id);
        const Konu &k = kKonular[size_t(n % int(kKonular.size()))];
        t.konu = QString::fromUtf8(k.baslik);
        t.kategori = QString::fromLatin1(k.kategori);
        // Every status and priority shows up; the clerk opened about one ticket in four.
        t.durum = QString::fromLatin1(kDurumlar[size_t((n * 7 + 3) % int(kDurumlar.size()))]);
        // Every fifth ticket gets the last priority; the others run through the first three. The
        // added n / 4 shifts that run every four tickets: n = 3 gives 3 % 3 = 0, dusuk, and n = 4
        // gives 5 % 3 = 2, yuksek.
        t.oncelik = QString::fromLatin1(kOncelikler[size_t(n % 5 == 0 ? 3 : (n + n / 4) % 3)]);
        const Kisi &kisi = n % 4 == 1 ? kKisiler[1] : kKisiler[size_t(n % 4 == 0 ? 0 : 2 + n % 3)];
        t.acanId = kisi.id;
        t.acanAd = QString::fromUtf8(kisi.ad);
        // The opening lies between one hour and 120 days and one hour back. The hour keeps room
        // between the first message and now for replies.
        t.olusma = simdi.addSecs(-qint64(r.bounded(120u * 86400u)) - 3600);
        t.mesajlar.push_back(mesaj(d, "kullanici", t.acanAd, QString::fromUtf8(k.ilk), t.olusma));
        const int toplam = 1 + int(r.bounded(25));
        // The conversation spreads over part of the ticket's life, so that not every ticket moved
        // in the last hour.
        const qint64 adim = std::max<qint64>(600, t.olusma.secsTo(simdi) / (2 * toplam));
        QDateTime an = t.olusma;
        for (int i = 1; i < toplam; ++i) {
            // Each message follows the last by at least a minute and by about adim at most. For a
            // ticket of 10 days and 10 messages adim is 864000 / 20 = 43200 seconds, half a day,
            // so nine replies end within its first half.
            an = rastgeleAn(r, an.addSecs(60), std::min(simdi.addSecs(-60), an.addSecs(adim)));
            // Near the present the widened span of rastgeleAn can reach now or later. The
            // conversation ends there with fewer messages than drawn, which keeps its times in the
            // past and in order.
            if (an >= simdi)
                break;
            const bool destekci = i % 2 == 1;
            Mesaj m = destekci ? mesaj(d, "admin", QString::fromUtf8(kDestekciler[size_t(r.bounded(4))]),
                                       QString::fromUtf8(kDestekYanitlari[size_t(r.bounded(6))]), an)
                               : mesaj(d, "kullanici", t.acanAd,
                                       QString::fromUtf8(kKullaniciYanitlari[size_t(r.bounded(6))]), an);
            if (r.bounded(5) == 0)
                ekle(m, t.id);
            t.mesajlar.push_back(std::move(m));
        }
        if (r.bounded(5) == 0 && t.mesajlar.front().ekler.empty())
            ekle(t.mesajlar.front(), t.id);
        // Two minutes after the last message, or half the way to now if that is nearer: a last
        // message 100 seconds old gives 50 seconds. The closing message and kapanma both use this
        // time.
        const QDateTime son = t.sonMesaj().addSecs(std::min<qint64>(120, t.sonMesaj().secsTo(simdi) / 2));
        if (t.durum == u"yanitlandi" || t.durum == u"cozuldu") {
            Mesaj m = mesaj(d, "admin", QStringLiteral("Tarvix Destek"),
                            QString::fromUtf8(kDestekYanitlari[5]), son);
            // Half of the answered tickets wait to be read.
            m.okunmadi = n % 2 == 0;
            t.mesajlar.push_back(std::move(m));
            if (t.durum == u"cozuldu")
                t.mesajlar.push_back(mesaj(
                    d, "sistem", {}, QStringLiteral("Talep çözüldü olarak işaretlendi."), son.addSecs(5)));
        } else if (t.durum == u"kapali") {
            t.kapanma = son;
            // Closed tickets whose n divides by 3, such as 3 and 18, stay without a rating, so
            // puan is empty for them although the ticket is closed.
            if (n % 3 != 0) {
                t.puan = 1 + n % 5;
                if (n % 2 == 0)
                    t.puanYorum = QStringLiteral("Hızlı dönüş için teşekkürler.");
            }
            t.mesajlar.push_back(mesaj(d, "sistem", {}, QStringLiteral("Talep kapatıldı."), son));
        }
        d.talepler.push_back(std::move(t));
    }
    // One open ticket of the clerk's carries every kind of file, the large picture among them.
    if (d.talepler.size() > 1) {
        // With n = 1 the formulas above give the state acik and the clerk as opener, which is why
        // this index is used. The reference holds as long as nothing is appended to d.talepler
        // before the block ends.
        Talep &t = d.talepler[1];
        Mesaj m =
            mesaj(d, "admin", QStringLiteral("Tarvix Destek"), QStringLiteral("İstediğiniz dosyalar ekte."),
                  t.sonMesaj().addSecs(t.sonMesaj().secsTo(simdi) / 2));
        for (const Ornek &o : orn) {
            Ek e{.id = d.sonrakiEk++,
                 .ad = o.ad,
                 .mime = o.mime,
                 .bayt = o.bayt,
                 .boyut = o.bayt.size(),
                 .gorsel = o.gorsel,
                 .talepId = t.id};
            m.ekler.push_back(e.id);
            d.ekler.insert(e.id, e);
        }
        const QByteArray bayt = buyukResim();
        Ek buyuk{.id = d.sonrakiEk++,
                 .ad = QStringLiteral("yuksek_cozunurluk.png"),
                 .mime = "image/png",
                 .bayt = bayt,
                 .boyut = bayt.size(),
                 .gorsel = true,
                 .talepId = t.id};
        m.ekler.push_back(buyuk.id);
        d.ekler.insert(buyuk.id, buyuk);
        t.mesajlar.push_back(std::move(m));
    }
    // The large set carries a long conversation twice, the owner's, of the last days: once with a
    // picture in every fifth message (40 in 200) and once the same words without any.
    if (d.sayi >= 1000) {
        // The version without pictures comes first and takes the lower id. Nothing here draws from
        // r, so both carry the same words at the same times.
        for (const bool gorselli : {false, true}) {
            Talep t;
            t.id = d.sonrakiTalep++;
            t.no = QStringLiteral("DST-%1").arg(100000 + t.id);
            t.konu = gorselli ? QStringLiteral("Uzun yazışma: kasa ekranı donuyor (görselli)")
                              : QStringLiteral("Uzun yazışma: kasa ekranı donuyor");
            t.kategori = QStringLiteral("teknik");
            t.durum = QStringLiteral("beklemede");
            t.acanId = kKisiler[0].id;
            t.acanAd = QString::fromUtf8(kKisiler[0].ad);
            t.olusma = simdi.addSecs(-3 * 86400);
            for (int i = 0; i < 200; ++i) {
                const bool destekci = i % 2 == 1;
                // One message every 20 minutes: the last, i = 199, lies 238,800 seconds after the
                // opening, inside the three days (259,200 seconds) since then, so no message is
                // dated in the future.
                const QDateTime an = t.olusma.addSecs(qint64(i) * 1200);
                Mesaj m = destekci ? mesaj(d, "admin", QString::fromUtf8(kDestekciler[size_t(i / 2 % 2)]),
                                           QString::fromUtf8(kDestekYanitlari[size_t(i % 6)]), an)
                                   : mesaj(d, "kullanici", t.acanAd,
                                           QString::fromUtf8(kKullaniciYanitlari[size_t(i % 6)]), an);
                if (gorselli && i % 5 == 0) {
                    // The screen-like pictures, the PNGs and JPEGs in turn.
                    const Ornek &o = orn[size_t(i / 5 % 7)];
                    Ek e{.id = d.sonrakiEk++,
                         .ad = o.ad,
                         .mime = o.mime,
                         .bayt = o.bayt,
                         .boyut = o.bayt.size(),
                         .gorsel = true,
                         .talepId = t.id};
                    m.ekler.push_back(e.id);
                    d.ekler.insert(e.id, e);
                }
                t.mesajlar.push_back(std::move(m));
            }
            d.talepler.push_back(std::move(t));
        }
    }
}

} // namespace tarvix::demo::destek
