#pragma once

#include "app/ekranlar/depo/depo_karti.h"

#include <QObject>

#include <optional>

namespace tarvix {

class IstasyonBasligi;

// What a scan found and the line of the chosen product: one card, several candidates or
// nothing; the quantity and purchase price the next save sends, and the warning a short stock
// gives once before goods go out.
class IstasyonSatiri : public QObject {
    Q_OBJECT
public:
    enum class Sonuc { yok, bulundu, bulunamadi, coklu };

    explicit IstasyonSatiri(QObject *ust = nullptr) : QObject(ust) {}

    Sonuc sonuc() const { return sonuc_; }
    const std::optional<DepoKarti> &urun() const { return urun_; }
    const QList<DepoKarti> &adaylar() const { return adaylar_; }
    const QString &bulunamayan() const { return bulunamayan_; }

    // The product chosen: one of it, its unit cost as the price.
    void goster(const DepoKarti &kart);
    void adaylariGoster(const QList<DepoKarti> &adaylar);
    void bulunamadi(const QString &metin);
    void temizle();

    double miktar() const { return miktar_; }
    const QString &miktarMetni() const { return miktarMetni_; }
    const QString &fiyatMetni() const { return fiyatMetni_; }
    bool kdvDahil() const { return kdvDahil_; }

    void miktarAyarla(double miktar);
    void miktarMetniDegisti(const QString &metin);
    void fiyatMetniDegisti(const QString &metin);
    void kdvDahilAyarla(bool dahil);

    // The short stock's warning: shown once, gone with any change of what it was about.
    const std::optional<QString> &uyari() const { return uyari_; }
    bool uyariGosterildi() const { return uyariGosterildi_; }
    void uyariGoster(const QString &metin);
    void uyariTemizle();

    // The note under the purchase price: a plain part, a bold part and the rest.
    struct FiyatNotu {
        QString bas, kalin, son;
        QString metin() const { return bas + kalin + son; }
    };
    std::optional<FiyatNotu> fiyatNotu() const;
    // The result box's stock line of the chosen product, in the header's stock warehouse.
    QString stokSatiri(const IstasyonBasligi &baslik) const;

Q_SIGNALS:
    void degisti();

private:
    Sonuc sonuc_ = Sonuc::yok;
    std::optional<DepoKarti> urun_;
    QList<DepoKarti> adaylar_;
    QString bulunamayan_;

    double miktar_ = 1;
    QString miktarMetni_ = QStringLiteral("1");
    QString fiyatMetni_;
    bool kdvDahil_ = false;
    bool uyariGosterildi_ = false;
    std::optional<QString> uyari_;
};

} // namespace tarvix
