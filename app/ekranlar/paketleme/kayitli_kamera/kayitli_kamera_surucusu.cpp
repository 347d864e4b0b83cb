#include "app/ekranlar/paketleme/kayitli_kamera/kayitli_kamera_surucusu.h"

#include "app/ekranlar/paketleme/kayitli_kamera/mp4_kodlayici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <cmath>
#include <stdexcept>

namespace tarvix {

namespace {

[[noreturn]] void firlat(const QString &metin) {
    throw std::runtime_error(metin.toStdString());
}

} // namespace

KayitliKameraSurucusu::KayitliKameraSurucusu(QList<Kamera> kameralar) : kameralar_(std::move(kameralar)) {}

KayitliKameraSurucusu::~KayitliKameraSurucusu() = default;

QCoro::Task<> KayitliKameraSurucusu::bekle() {
    if (gecikme.count() > 0) {
        QTimer t;
        t.setSingleShot(true);
        t.start(gecikme);
        co_await t;
    }
}

QCoro::Task<QStringList> KayitliKameraSurucusu::kameralar() {
    co_await bekle();
    cagrilar_ << QStringLiteral("kameralar");
    if (listeHatasi)
        firlat(*listeHatasi);
    QStringList adlar;
    for (const Kamera &k : kameralar_)
        adlar << k.ad;
    co_return adlar;
}

QCoro::Task<KameraAcilisi> KayitliKameraSurucusu::ac(QString ad, KameraAyarlari ayarlar) {
    co_await bekle();
    cagrilar_ << QStringLiteral("ac %1 %2").arg(ad).arg(int(ayarlar.ayar));
    sonAyar_ = ayarlar;
    if (acmaHatasi)
        firlat(*acmaHatasi);
    const auto k =
        std::find_if(kameralar_.cbegin(), kameralar_.cend(), [&](const Kamera &e) { return e.ad == ad; });
    if (k == kameralar_.cend())
        firlat(QStringLiteral("kamera yok: ") + ad);
    // A preset gives its lines (never more than the camera has) at 16:9, as cameras commonly do;
    // the largest picture keeps the sensor's own aspect.
    int g = k->enBuyukGenislik, y = k->enBuyukYukseklik;
    if (const int satir = ayarSatirlari(ayarlar.ayar); satir > 0 && satir < y) {
        y = satir;
        g = int(std::lround(y * 16.0 / 9.0));
    }
    const int id = ++sonId_;
    acik_.insert(id, Acik{ad, g, y, ayarlar.bitHizi, std::nullopt, {}});
    co_return KameraAcilisi{g, id, y};
}

int KayitliKameraSurucusu::olaylariDinle(int id, Dinleyici dinleyici) {
    const int a = ++sonAbonelik_;
    dinleyiciler_.insert(a, {id, std::move(dinleyici)});
    return a;
}

void KayitliKameraSurucusu::dinlemeyiBirak(int abonelik) {
    dinleyiciler_.remove(abonelik);
}

void KayitliKameraSurucusu::olayGonder(int id, const QString &metin, bool kopma) {
    if (kopma && acik_.contains(id) && acik_[id].kayitYolu)
        bitir(acik_[id]);
    const auto kopya = dinleyiciler_;
    for (const auto &[kamera, dinleyici] : kopya)
        if (kamera == id)
            dinleyici(metin);
}

QCoro::Task<> KayitliKameraSurucusu::kayitBaslat(int id, QString yol) {
    co_await bekle();
    cagrilar_ << QStringLiteral("kayitBaslat");
    if (baslarken)
        baslarken(yol);
    if (kayitHatasi)
        firlat(*kayitHatasi);
    if (!acik_.contains(id))
        firlat(QStringLiteral("kamera açık değil"));
    Acik &a = acik_[id];
    if (a.kayitYolu)
        firlat(QStringLiteral("kayıt zaten sürüyor"));
    a.kayitYolu = baskaKlasor.isEmpty() ? yol : QDir(baskaKlasor).filePath(QFileInfo(yol).fileName());
    a.kayitBaslangici = QDateTime::currentDateTime();
}

QString KayitliKameraSurucusu::bitir(Acik &a) {
    const QString yol = *std::exchange(a.kayitYolu, std::nullopt);
    if (dosyaYazma)
        return yol;
    if (bozukYaz) {
        QFile f(yol);
        if (f.open(QIODevice::WriteOnly))
            f.write(QByteArray(4096, 'b'));
        return yol;
    }
    const qint64 ms =
        kayitSuresi ? kayitSuresi->count() : a.kayitBaslangici.msecsTo(QDateTime::currentDateTime());
    Mp4Kodlama k{.genislik = a.genislik,
                 .yukseklik = a.yukseklik,
                 .kareSayisi = int(std::max<qint64>(1, ms * kareHizi / 1000)),
                 .kareHizi = kareHizi,
                 .bitHizi = a.bitHizi,
                 .hizliBaslangic = hizliBaslangic};
    if (const QString hata = mp4Kodla(yol, k); !hata.isEmpty())
        QFile::remove(yol);
    return yol;
}

QCoro::Task<QString> KayitliKameraSurucusu::kayitDurdur(int id) {
    co_await bekle();
    cagrilar_ << QStringLiteral("kayitDurdur");
    if (durdurmaHatasi)
        firlat(*durdurmaHatasi);
    if (!acik_.contains(id) || !acik_[id].kayitYolu)
        firlat(QStringLiteral("kayıt yok"));
    co_return bitir(acik_[id]);
}

QCoro::Task<> KayitliKameraSurucusu::kapat(int id) {
    co_await bekle();
    cagrilar_ << QStringLiteral("kapat");
    if (kapatmaHatasi)
        firlat(*kapatmaHatasi);
    acik_.remove(id);
}

QWidget *KayitliKameraSurucusu::onizleme(int id, QWidget *ust) {
    if (!acik_.contains(id))
        return nullptr;
    auto *l = new QLabel(
        QStringLiteral("%1 (%2x%3)").arg(acik_[id].ad).arg(acik_[id].genislik).arg(acik_[id].yukseklik), ust);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace tarvix
