#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QHostAddress;
class QLabel;
class QTimer;

namespace tarvix {

class DpxGirdi;
class DpxBaglanti;
class TokensizIstemci;

// The image value of an account is typed by colleagues: an address there must not make this
// computer reach into the company's own network or send anything in the clear. Only https
// addresses of hosts on the open internet are previewed; a name is checked again once resolved.
bool cariOnizlemeAdresiUygun(const QUrl &adres);
// Not loopback, private, shared (carrier NAT), link-local, unique-local, multicast or unspecified.
bool cariGenelAdres(const QHostAddress &adres);

// The bytes of a "data:" value: what follows the first comma, read as standard Base64; none
// when there is no comma or the text is not Base64.
std::optional<QByteArray> cariDataBaytlari(const QString &deger);
// A picture for the preview box, read scaled down to about kutu; null when the bytes are no
// picture or claim more than kEnFazlaPiksel pixels.
QImage cariOnizlemeCoz(const QByteArray &bayt, QSize kutu);

// The preview box of the image area: the picture covering the box, a small picture icon when
// the value promised one that could not be had, or the icon over "Resim yok".
class CariResimKutusu : public QWidget {
    Q_OBJECT
public:
    enum class Durum { yok, yukleniyor, resim, bozuk };

    static constexpr qint64 kEnFazlaBayt = 4 * 1024 * 1024;
    static constexpr qint64 kEnFazlaPiksel = 24 * 1000 * 1000;
    static constexpr int kBekleme = 450;      // ms after the last keystroke before an address is asked
    static constexpr int kToplamSure = 15000; // ms for the whole download

    // gorseller may be null: then no address is ever fetched.
    explicit CariResimKutusu(TokensizIstemci *gorseller, QWidget *ust = nullptr);

    void degerAyarla(const QString &deger);
    Durum durum() const { return durum_; }
    const QImage &resim() const { return resim_; }

    QSize sizeHint() const override { return {150, 120}; }

protected:
    void paintEvent(QPaintEvent *) override;

Q_SIGNALS:
    void durumDegisti();

private:
    void baslat();
    void adresiGetir(QUrl adres, int nesil);
    void sonuc(int nesil, const QImage &resim, bool uzak);

    QPointer<TokensizIstemci> gorseller_;
    QString deger_;
    Durum durum_ = Durum::yok;
    QImage resim_;
    int nesil_ = 0;
    QTimer *bekleme_;
};

// The image area of the identity tab: the caption, the preview box, the link field and, while
// there is an image, "Resmi kaldır". It keeps no value of its own: the form hands the value in
// and hears every edit of the link field and the clear action.
class CariResimAlani : public QWidget {
    Q_OBJECT
public:
    CariResimAlani(TokensizIstemci *gorseller, std::function<void(const QString &)> degisti,
                   std::function<void()> temizle, QWidget *ust = nullptr);

    // The image value now; the link field is left as it is.
    void resimAyarla(const QString &resim);
    void baglantiAyarla(const QString &metin);
    DpxGirdi *baglanti() const { return baglanti_; }
    CariResimKutusu *kutu() const { return kutu_; }
    QWidget *kaldirDugmesi() const { return kaldir_; }

private:
    CariResimKutusu *kutu_;
    DpxGirdi *baglanti_;
    QWidget *kaldir_;
};

} // namespace tarvix
