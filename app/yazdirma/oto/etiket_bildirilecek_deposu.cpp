/*
 * Keeps the list of printed orders whose report is still owed in memory and mirrors it to a JSON
 * file. Lookups and changes load the file on first use, and a change rewrites it whole. The store
 * holds several companies together and tells them apart by a company prefix in the key. The
 * adapter at the end narrows it to one company, adding that prefix to the job cycle's shorter keys
 * and converting between orders and jobs.
 */
#include "app/yazdirma/oto/etiket_bildirilecek_deposu.h"

#include "app/core/uygulama_veri_klasoru.h"
#include "app/tarvix_shared/core/json.h"
#include "app/tarvix_shared/core/json_okuyucular.h"
#include "app/tarvix_shared/core/providers/kapsayici.h"

#include <QDebug>
#include <QDir>

namespace tarvix {

QString EtiketBildirilecekDeposu::Kayit::anahtar() const {
    return EtiketBildirilecekDeposu::anahtar(firma, siparis);
}

// Only the path is settled here; the file is not read until the first call that needs the list.
EtiketBildirilecekDeposu::EtiketBildirilecekDeposu(Kapsayici &)
    : EtiketBildirilecekDeposu(QDir(uygulamaVeriKlasoru()).filePath(QString::fromLatin1(kDosyaAdi))) {}

EtiketBildirilecekDeposu::EtiketBildirilecekDeposu(QString yol) : yol_(std::move(yol)) {}

// Company 12 with channel "web" and order "A-100" gives "12|web|A-100", so the same order key in
// two companies stays two entries.
QString EtiketBildirilecekDeposu::anahtar(qint64 firma, const BekleyenSiparis &siparis) {
    return QString::number(firma) + QLatin1Char('|') + siparis.anahtar();
}

void EtiketBildirilecekDeposu::yukle() {
    if (yuklendi_)
        return;
    // Must be set before the loop below: iceriyor() calls yukle() again, and without the flag the
    // two would recurse without end. It also means the file is read at most once per object, even
    // when it was absent.
    yuklendi_ = true;
    const DosyaIcerigi dosya = dosyaIcerigiOku(yol_);
    if (!dosya.var)
        return;
    const Json kok = jsonOku(std::string_view(dosya.icerik.constData(), size_t(dosya.icerik.size())));
    for (const Json &m : azL(azAlan(kok, "bekleyenler"))) {
        Kayit k{.firma = bsI(azAlan(m, "firma")),
                .siparis = {.kanal = azS(azAlan(m, "kanal")),
                            .kanalAdi = azS(azAlan(m, "kanal_adi")),
                            .siparisNo = azS(azAlan(m, "siparis_no"))},
                .zaman = QDateTime::fromString(azS(azAlan(m, "zaman")), Qt::ISODateWithMs)};
        // iceriyor() looks at the entries loaded so far, so of two with the same key the first in
        // the file is kept.
        if (k.siparis.siparisNo.isEmpty() || iceriyor(k.anahtar()))
            continue;
        if (k.siparis.kanalAdi.trimmed().isEmpty())
            k.siparis.kanalAdi = k.siparis.kanal;
        kayitlar_ << std::move(k);
    }
}

// Writes the entries of all companies, not just the changed one's. Of the order only channel,
// channel name and number are saved; date, recipient and tracking number are empty after a
// restart.
void EtiketBildirilecekDeposu::yaz() {
    Json liste = Json::array();
    for (const Kayit &k : kayitlar_)
        liste.push_back(Json{{"firma", k.firma},
                             {"kanal", k.siparis.kanal.toStdString()},
                             {"siparis_no", k.siparis.siparisNo.toStdString()},
                             {"kanal_adi", k.siparis.kanalAdi.toStdString()},
                             {"zaman", k.zaman.toString(Qt::ISODateWithMs).toStdString()}});
    const Json kok{{"surum", 1}, {"bekleyenler", std::move(liste)}};
    const std::string metin = kok.dump(2);
    // A failed write is only logged. The list in memory keeps the change, and the next successful
    // write carries it to the file.
    if (!ozelDosyayaYaz(yol_, QByteArrayView(metin.data(), qsizetype(metin.size()))))
        qDebug().noquote() << QStringLiteral("[oto-etiket] bildirilecekler dosyası yazılamadı: ") + yol_;
}

// Expects the full key with the company prefix, as anahtar() builds it.
bool EtiketBildirilecekDeposu::iceriyor(const QString &anahtar) {
    yukle();
    for (const Kayit &k : kayitlar_)
        if (k.anahtar() == anahtar)
            return true;
    return false;
}

void EtiketBildirilecekDeposu::ekle(qint64 firma, const BekleyenSiparis &siparis, const QDateTime &zaman) {
    yukle();
    const QString a = anahtar(firma, siparis);
    for (Kayit &k : kayitlar_)
        if (k.anahtar() == a) {
            // Only the time is renewed; the entry keeps its place, so the list's order follows
            // first entry, not the latest refresh.
            k.zaman = zaman;
            yaz();
            return;
        }
    kayitlar_ << Kayit{.firma = firma, .siparis = siparis, .zaman = zaman};
    yaz();
}

void EtiketBildirilecekDeposu::cikar(const QString &anahtar) {
    yukle();
    const qsizetype once = kayitlar_.size();
    kayitlar_.removeIf([&anahtar](const Kayit &k) { return k.anahtar() == anahtar; });
    // An unknown key removes nothing and costs no write.
    if (kayitlar_.size() != once)
        yaz();
}

// Returns copies, so a caller may add or remove entries while walking the result.
QList<EtiketBildirilecekDeposu::Kayit> EtiketBildirilecekDeposu::firmaninKayitlari(qint64 firma) {
    yukle();
    QList<Kayit> sonuc;
    for (const Kayit &k : kayitlar_)
        if (k.firma == firma)
            sonuc << k;
    return sonuc;
}

EtiketBildirilecekDeposu &etiketBildirilecekProvider(Kapsayici &kapsayici) {
    return kapsayici.al<EtiketBildirilecekDeposu>();
}

// The names in veri must match those etiketSiparisi reads back. Fields outside these three do not
// survive the round trip.
IsKimligi etiketIsKimligi(const BekleyenSiparis &siparis) {
    return {.anahtar = siparis.anahtar(),
            .ad = siparis.anahtar(),
            .veri = Json{{"kanal", siparis.kanal.toStdString()},
                         {"kanal_adi", siparis.kanalAdi.toStdString()},
                         {"siparis_no", siparis.siparisNo.toStdString()}}};
}

BekleyenSiparis etiketSiparisi(const IsKimligi &is) {
    return {.kanal = azS(azAlan(is.veri, "kanal")),
            .kanalAdi = azS(azAlan(is.veri, "kanal_adi")),
            .siparisNo = azS(azAlan(is.veri, "siparis_no"))};
}

// Must build the same form as EtiketBildirilecekDeposu::anahtar; with another separator or order,
// lookups and removals would miss the stored entries.
QString EtiketBildirilecekIsler::depoAnahtari(const QString &anahtar) const {
    return QString::number(firma_) + QLatin1Char('|') + anahtar;
}

QList<IsKimligi> EtiketBildirilecekIsler::kayitlar() {
    QList<IsKimligi> sonuc;
    for (const EtiketBildirilecekDeposu::Kayit &k : depo_.firmaninKayitlari(firma_))
        sonuc << etiketIsKimligi(k.siparis);
    return sonuc;
}

bool EtiketBildirilecekIsler::iceriyor(const QString &anahtar) {
    return depo_.iceriyor(depoAnahtari(anahtar));
}

// Nothing is awaited, and a QCoro task starts at once, so the entry is in the store and its write
// attempted before the caller gets the task back.
QCoro::Task<> EtiketBildirilecekIsler::ekle(IsKimligi is, QDateTime zaman) {
    depo_.ekle(firma_, etiketSiparisi(is), zaman);
    co_return;
}

void EtiketBildirilecekIsler::cikar(const QString &anahtar) {
    depo_.cikar(depoAnahtari(anahtar));
}

} // namespace tarvix
