#include "app/ekranlar/paketleme/kamera_surucusu_yukleyici.h"

#include "platform/yan_kutuphane.h"

#include <QDebug>

#include <stdexcept>

namespace tarvix {

namespace {

using Olustur = KameraSurucusu *(*)();

// What stands in when the library cannot be had: no camera, for the reason it gives.
class KutuphanesizSurucu : public KameraSurucusu {
public:
    explicit KutuphanesizSurucu(QString neden) : neden_(std::move(neden)) {}
    QCoro::Task<QStringList> kameralar() override {
        throw std::runtime_error(neden_.toStdString());
        co_return {};
    }
    QCoro::Task<KameraAcilisi> ac(QString, KameraAyarlari) override {
        throw std::runtime_error(neden_.toStdString());
        co_return {};
    }
    int olaylariDinle(int, Dinleyici) override { return 0; }
    void dinlemeyiBirak(int) override {}
    QCoro::Task<> kayitBaslat(int, QString) override {
        throw std::runtime_error(neden_.toStdString());
        co_return;
    }
    QCoro::Task<QString> kayitDurdur(int) override {
        throw std::runtime_error(neden_.toStdString());
        co_return {};
    }
    QCoro::Task<> kapat(int) override { co_return; }
    QWidget *onizleme(int, QWidget *) override { return nullptr; }

private:
    QString neden_;
};

} // namespace

QString kameraKutuphanesiYolu() {
    return yanKutuphaneYolu(reinterpret_cast<const void *>(&kameraKutuphanesiYolu),
                            QStringLiteral("kamera_surucusu.so"));
}

std::shared_ptr<KameraSurucusu> platformKameraSurucusu(const QString &kutuphane) {
    QString hata;
    if (const auto olustur = reinterpret_cast<Olustur>(
            yanKutuphaneSembolu(kutuphane, "tarvix_kamera_surucusu_olustur", &hata)))
        return std::shared_ptr<KameraSurucusu>(olustur());
    qWarning().noquote() << QStringLiteral("[paketleme-kamera] kamera kitaplığı yüklenemedi: ") + hata;
    return std::make_shared<KutuphanesizSurucu>(QStringLiteral("kamera kitaplığı yüklenemedi: ") + hata);
}

std::shared_ptr<KameraSurucusu> platformKameraSurucusu() {
    return platformKameraSurucusu(kameraKutuphanesiYolu());
}

} // namespace tarvix
