/*
 * Keeps the filter key of a channel's product sales, watches the data for that key, and turns
 * loaded data into a CSV. Typed search and order number wait in two fields until a one-shot timer
 * applies them, while a month applies at once. A real change of the key goes through izle, and
 * degisti is emitted when the watch reports. The month and the stale headings are worked out from
 * the key together with the data last held.
 */
#include "app/ekranlar/pazaryeri/pzm_urun_satis.h"

#include "app/core/tr_bicim.h"

#include <QSet>

namespace tarvix {

PzmUrunSatisDenetleyici::PzmUrunSatisDenetleyici(Kapsayici &oturum, PzmKanal kanal, QObject *ust)
    : QObject(ust), oturum_(oturum), kanal_(std::move(kanal)) {
    anahtar_.kanal = kanal_.kod;
    saat_.setSingleShot(true);
    saat_.setInterval(kGecikmeMs);
    connect(&saat_, &QTimer::timeout, this, [this] { uygula(); });
    izle();
}

PzmUrunSatisDenetleyici::~PzmUrunSatisDenetleyici() {
    // A pending filter is never applied after the tab is gone.
    saat_.stop();
}

// Has to follow each change of anahtar_, because the key is handed to the watch in this call.
void PzmUrunSatisDenetleyici::izle() {
    veri_.izle(this, pzmUrunSatisProvider(oturum_), anahtar_, [this] { Q_EMIT degisti(); });
}

void PzmUrunSatisDenetleyici::_yazildi(const QString &arama, const QString &siparisNo) {
    yazilanArama_ = arama;
    yazilanNo_ = siparisNo;
    // Starting a running timer begins its wait again, so a burst of typing ends in one uygula with
    // the last texts.
    saat_.start();
}

void PzmUrunSatisDenetleyici::uygula() {
    const QString q = yazilanArama_.trimmed(), no = yazilanNo_.trimmed();
    // Trimmed texts are compared, so a space added at the end, or a return to the old text within
    // the wait, starts no new watch: "abc " against "abc" stops here.
    if (q == anahtar_.q && no == anahtar_.siparisNo)
        return;
    anahtar_.q = q;
    anahtar_.siparisNo = no;
    izle();
}

void PzmUrunSatisDenetleyici::_temizle() {
    saat_.stop();
    yazilanArama_.clear();
    yazilanNo_.clear();
    // Text typed but not yet applied is dropped without a new watch, since the key in use is
    // already free of it. The month stays as chosen.
    if (anahtar_.q.isEmpty() && anahtar_.siparisNo.isEmpty())
        return;
    anahtar_.q.clear();
    anahtar_.siparisNo.clear();
    izle();
}

void PzmUrunSatisDenetleyici::aySec(const QString &ay) {
    if (ay == anahtar_.ay)
        return;
    // The search and order number stay in the key, and a typed text still waiting is applied later
    // on top of the new month.
    anahtar_.ay = ay;
    izle();
}

void PzmUrunSatisDenetleyici::tekrarDene() {
    pzmUrunSatisProvider(oturum_).yenile(anahtar_);
}

QString PzmUrunSatisDenetleyici::guncelAy() const {
    // An empty month in the key means none was chosen, so the month of the data held stands in;
    // with no data either, the result is empty.
    return anahtar_.ay.isEmpty() && son() ? son()->ay : anahtar_.ay;
}

QList<std::pair<QString, QString>> PzmUrunSatisDenetleyici::aySecenekleri() const {
    QList<std::pair<QString, QString>> l = son() ? son()->aylar : QList<std::pair<QString, QString>>();
    const QString ay = guncelAy();
    const bool var = std::any_of(l.begin(), l.end(), [&ay](const auto &p) { return p.first == ay; });
    // The current month can be missing from the list of the data held, so it is added with its
    // code as its label too, and a choice built from the list can still show it.
    if (!ay.isEmpty() && !var)
        l.append({ay, ay});
    return l;
}

QString PzmUrunSatisDenetleyici::eskiBaslik() const {
    if (!son())
        return {};
    const QString ay = guncelAy();
    // When the data held is of the current month, only its renewal failed; otherwise the month
    // that couldn't be loaded is named, while eskiDetay names the one still shown.
    return ay == son()->ay ? QStringLiteral("Güncel veriler alınamadı")
                           : ay + QStringLiteral(" verileri alınamadı");
}

QString PzmUrunSatisDenetleyici::eskiDetay() const {
    if (!son())
        return {};
    const QString etiket = son()->ayEtiket.isEmpty() ? son()->ay : son()->ayEtiket;
    return QStringLiteral("Aşağıda ") + etiket + QStringLiteral(" için son alınan veriler gösteriliyor.");
}

// The order is tied to the cells in pzmUrunSatisCsv and to its column numbers: a new column must
// go in at the same place in both, and the number range must follow.
QStringList pzmUrunSatisCsvBasliklari() {
    return {QStringLiteral("Ürün"),       QStringLiteral("Barkod"),       QStringLiteral("SKU"),
            QStringLiteral("Sipariş"),    QStringLiteral("Satılan adet"), QStringLiteral("Brüt satış"),
            QStringLiteral("İndirim"),    QStringLiteral("Komisyon"),     QStringLiteral("Kargo"),
            QStringLiteral("Hizmet"),     QStringLiteral("KDV"),          QStringLiteral("Stopaj"),
            QStringLiteral("Maliyet"),    QStringLiteral("Brüt kâr"),     QStringLiteral("Net kâr"),
            QStringLiteral("Marj %"),     QStringLiteral("İade adet"),    QStringLiteral("İade zararı"),
            QStringLiteral("İptal adet"), QStringLiteral("İptal zararı")};
}

QString pzmUrunSatisCsv(const PzmUrunSatis &s) {
    QList<QStringList> satirlar;
    // A product without a marj gets an empty cell, so a missing margin doesn't read as zero.
    for (const PzmUrunSatisSatiri &u : s.urunler)
        satirlar << QStringList{u.baslik,
                                u.barkod,
                                u.sku,
                                QString::number(u.siparisAdet),
                                QString::number(u.satilanAdet),
                                crSayi(u.brutSatis),
                                crSayi(u.indirim),
                                crSayi(u.komisyon),
                                crSayi(u.kargo),
                                crSayi(u.hizmet),
                                crSayi(u.kdv),
                                crSayi(u.stopaj),
                                crSayi(u.maliyet),
                                crSayi(u.brutKar),
                                crSayi(u.netKar),
                                u.marj ? crSayi(*u.marj, 1) : QString(),
                                QString::number(u.iadeAdet),
                                crSayi(u.iadeZarari),
                                QString::number(u.iptalAdet),
                                crSayi(u.iptalZarari)};
    QSet<int> sayilar;
    // Columns count from 0. The first three, title, barcode and SKU, stay out of the number set
    // even when they hold only digits; 3 (Sipariş) to 19 (İptal zararı) go in.
    for (int i = 3; i < 20; ++i)
        sayilar.insert(i);
    return crCsvMetni(pzmUrunSatisCsvBasliklari(), satirlar, sayilar);
}

// The month comes from the data and not from the filter key, so the file is named after what it
// holds even while an older month is shown.
QString pzmUrunSatisCsvAdi(const QString &kanal, const PzmUrunSatis &s) {
    return kanal + QStringLiteral("-urun-satis-") + s.ay + QStringLiteral(".csv");
}

QString pzmUrunSatisKirpMetni(qint64 sinir) {
    // A limit of 0 or less is shown as 500; a limit of 200 puts 200 in both places of the
    // sentence.
    const QString n = QString::number(sinir > 0 ? sinir : 500);
    return QStringLiteral("Bu ayda ") + n +
           QStringLiteral("'den fazla ürün var: tablo ve toplamlar net kârı en yüksek ilk ") + n +
           QStringLiteral(" ürün üzerinden. Daraltmak için arama kullanın.");
}

} // namespace tarvix
