#pragma once

// The left side of the send centre: the channel, the form of the channel, the options, the gate's
// remark with the main button and, under them, the duplicate banner, the notice and the WhatsApp
// confirmation. The inputs are made once and write straight into the flow's form, so typing never
// loses the caret; yenile shows the flow's state again. The banners sit under the main button so
// that a notice that appears after a press never moves the button from under the pointer.

#include "app/ekranlar/teklif/gonder/tkl_gonderim_kurallari.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace tarvix {

class DpxDugme;
class DpxGirdi;
class DpxOnayKutusu;
class TeklifGonderimAkisi;
template <class T> class DpxMiniSecim;
template <class T> class DpxSecici;

class TklGonderimSolPaneli : public QWidget {
    Q_OBJECT
public:
    struct Eylemler {
        std::function<void()> formDegisti{}; // a typed text the gate follows
        std::function<void()> ana{};
        std::function<void()> yenidenGonder{};
        std::function<void()> waOnayla{};
        std::function<void(const QString &)> kopyala{};
    };
    TklGonderimSolPaneli(TeklifGonderimAkisi *akis, Eylemler eylemler, QWidget *ust = nullptr);

    // Shows the flow's form, its flags and the gate.
    void yenile(const TeklifGonderimKapisi &kapi, const std::optional<std::pair<QString, bool>> &mukerrer);
    // Puts the flow's texts into the inputs (after the defaults were filled).
    void metinleriAl();

    DpxGirdi *aliciGirdisi() const { return aliciGirdi_; }
    DpxGirdi *telefonGirdisi() const { return telefon_; }
    QPlainTextEdit *mesajAlani() const { return mesaj_; }
    DpxDugme *anaDugme() const { return ana_; }

private:
    void cipleriKur();
    void afisleriKur(const std::optional<std::pair<QString, bool>> &mukerrer);

    TeklifGonderimAkisi *akis_;
    Eylemler eylemler_;
    DpxMiniSecim<int> *kanal_;
    QStackedWidget *sayfalar_;
    QWidget *cipler_;
    QStringList gosterilenAlicilar_;
    DpxGirdi *aliciGirdi_, *konu_, *telefon_;
    QPlainTextEdit *mesaj_, *waMesaj_;
    QWidget *baglantiKapali_;
    DpxOnayKutusu *indirme_;
    QWidget *sonLinkKutusu_;
    QLabel *sonLink_;
    DpxOnayKutusu *linkEkle_, *aksiyon_;
    DpxSecici<int> *gun_;
    QLabel *kapiBilgi_, *engel_;
    QWidget *kilit_;
    DpxDugme *ana_;
    QWidget *afisler_;
    QString afisImzasi_;
};

} // namespace tarvix
