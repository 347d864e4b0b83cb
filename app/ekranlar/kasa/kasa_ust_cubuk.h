#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace tarvix {

class KsUstDugme;

// What the sale screen's top bar shows.
struct KasaUstCubukDurumu {
    QString baslik;          // "Zelpa Market  ·  <till>  ·  <user>"
    bool satabilir = false;  // till access and the sell right: returns, history, held, day end
    bool koyu = false;       // the dark palette: the theme button offers the light one
    bool tamEkranda = false; // "Tam ekrandan çık" instead of "Tam ekran"
    bool cikisVar = false;   // the cashier-only shell: sign-out in the bar
    int bekleyen = 0;        // held baskets, the badge of "Bekleyenler"

    bool operator==(const KasaUstCubukDurumu &) const = default;
};

struct KasaUstCubukEylemleri {
    std::function<void()> iade, gecmis, bekleyenler, gunSonu, tema, ayarlar, kilitle, tamEkran, cikis;
};

// The bar above the sale screen: the till icon and title, then its buttons. From 1280 wide the
// buttons show their labels beside the icons (the theme button never does).
class KasaUstCubuk : public QWidget {
    Q_OBJECT
public:
    static constexpr int kYukseklik = 52;
    static constexpr int kGenisEsik = 1280;

    explicit KasaUstCubuk(KasaUstCubukEylemleri eylemler, QWidget *ust = nullptr);

    void ayarla(const KasaUstCubukDurumu &durum);
    const KasaUstCubukDurumu &durum() const { return durum_; }
    bool genis() const { return genis_; }
    // The button of that key ("kasa-ust-iade", …), or null when it is not shown.
    KsUstDugme *dugme(const QString &anahtar) const;

protected:
    void paintEvent(QPaintEvent *olay) override;
    void resizeEvent(QResizeEvent *olay) override;

private:
    void kur();
    void genislikUygula();

    KasaUstCubukEylemleri eylemler_;
    KasaUstCubukDurumu durum_;
    bool kuruldu_ = false;
    bool genis_ = false;
    QWidget *baslik_;
    QList<KsUstDugme *> dugmeler_;
};

} // namespace tarvix
