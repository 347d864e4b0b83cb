#pragma once

#include "app/ekranlar/kasa/cekirdek/ks_akis_temeli.h"
#include "app/ekranlar/kasa/kasa_sepet.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace tarvix {

class KsYazi;
class KsSatir;
class TokensizIstemci;

namespace kasa_sepet_paneli {
class SepetSatiri;
class Eylem;
class OdemeDugmesi;
} // namespace kasa_sepet_paneli

// What the sale screen hands the basket panel at each redraw.
struct KasaSepetPaneliDurumu {
    KasaSepet sepet;
    std::optional<QString> seciliAnahtar;
    bool kilitli = false; // the write flow is sending, asking or unclear
    KsAkisAsamasi asama = KsAkisAsamasi::bos;
    bool sorguda = false; // the server is being asked about the unclear sale

    bool operator==(const KasaSepetPaneliDurumu &) const = default;

    // The flow's part read from the flow itself.
    static KasaSepetPaneliDurumu akistan(KasaSepet sepet, std::optional<QString> secili, bool kilitli,
                                         const KsIslemAkisiTemel &akis);
};

// Everything the cashier does in the panel goes back to the screen through these.
struct KasaSepetPaneliEylemleri {
    std::function<void(const QString &anahtar)> satirSec;
    std::function<void(const QString &anahtar, double miktar)> miktarAyarla;
    std::function<void(const QString &anahtar)> satirSil;
    std::function<void()> ode;
    std::function<void()> beklet;
    std::function<void()> indirim;
    std::function<void()> not_;
    std::function<void()> temizle;
    std::function<void()> tekrarDene;
    std::function<void()> birak;
    std::function<void()> gecmis;
};

// The right-hand column of the sale screen: the basket's lines, note, discount and estimated
// total, hold / discount / note, the pay button and, while the last sale's outcome is unknown,
// the strip with its way out. It keeps nothing of its own: the screen hands it a state and gets
// every action back. Rows keep their identity by line key while lines come and go.
class KasaSepetPaneli : public QWidget {
    Q_OBJECT
public:
    KasaSepetPaneli(KasaSepetPaneliEylemleri eylemler, TokensizIstemci *gorseller, QWidget *ust = nullptr);
    ~KasaSepetPaneli() override;

    void ayarla(const KasaSepetPaneliDurumu &durum);
    const KasaSepetPaneliDurumu &durum() const { return durum_; }

    // The row of a line, or null.
    QWidget *satir(const QString &anahtar) const;
    // The line keys of the rows shown, top to bottom.
    QStringList satirSirasi() const;

    static const QString kBosSepetMetni;
    static const QString kKisayolYardimi;

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    void basligiKur();
    void seridiKur();
    void altligiKur();
    void satirlariKur();

    KasaSepetPaneliEylemleri eylemler_;
    QPointer<TokensizIstemci> gorseller_;
    KasaSepetPaneliDurumu durum_;
    bool kuruldu_ = false;

    QVBoxLayout *dizi_;
    KsYazi *baslik_;
    QWidget *temizle_;
    QWidget *serit_;
    QWidget *tekrar_;
    QWidget *birak_;
    QWidget *bos_;
    QWidget *liste_;
    QVBoxLayout *listeDizisi_;
    QWidget *kaydirma_;
    KsYazi *not_;
    KsSatir *araToplam_;
    KsSatir *indirimSatiri_;
    KsYazi *tahmini_;
    KsYazi *toplam_;
    kasa_sepet_paneli::Eylem *beklet_;
    kasa_sepet_paneli::Eylem *indirim_;
    kasa_sepet_paneli::Eylem *notDugmesi_;
    kasa_sepet_paneli::OdemeDugmesi *odeme_;
    QHash<QString, kasa_sepet_paneli::SepetSatiri *> satirlar_;
};

} // namespace tarvix
