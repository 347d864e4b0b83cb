#pragma once

#include "app/kit/ikon.h"

#include <QList>
#include <QRgb>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

class QLabel;
class QScrollArea;

namespace tarvix {

class IkonEtiketi;

// The frame of every invoice dialog: a header with the icon on a tile tinted with the colour, the
// title (two lines at most) and the subtitle, the body (scrolling past 640 px of height), and the
// buttons at the right, wrapping. While busy, Esc and the back action cannot close it.
class FatPencereKabugu : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik{};
        QString altBaslik{};
        Ikon simge{};
        QRgb renk = 0;
        QWidget *govde = nullptr;    // taken over
        QList<QWidget *> eylemler{}; // taken over
        bool mesgul = false;
        int enFazlaGenislik = 440;
    };

    explicit FatPencereKabugu(Ayar ayar, QWidget *ust = nullptr);

    bool mesgul() const { return mesgul_; }
    void mesgulAyarla(bool mesgul) { mesgul_ = mesgul; }
    QWidget *govde() const { return govde_; }
    const QString &baslik() const { return baslik_; }
    // A window that moves through steps (ready, running, done) retitles itself and changes its
    // accent.
    void baslikAyarla(const QString &baslik);
    void renkAyarla(QRgb renk);
    // Whether the dialog may close now (Esc, the back action): not while busy.
    bool kapanabilir() const { return !mesgul_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    static constexpr int kEnFazlaYukseklik = 640;

protected:
    void paintEvent(QPaintEvent *olay) override;
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void baslikYaz();

    QString baslik_;
    QLabel *baslikEtiketi_ = nullptr;
    QWidget *simgeKutusu_ = nullptr;
    IkonEtiketi *simge_ = nullptr;
    int enFazlaGenislik_;
    bool mesgul_;
    QWidget *govde_;
    QScrollArea *kaydirma_;
};

// Shows the frame as a modal box over baglam's window: Esc closes it unless busy, or when
// kapatmaIzni says no (it may ask and close later); a click outside closes it only when
// disariKapatir (and it is not busy). Ends with the value given to dpxDiyalogKapat, or none.
QCoro::Task<QVariant> fatPencereAc(QWidget *baglam, FatPencereKabugu *kabuk, bool disariKapatir = false,
                                   std::function<bool()> kapatmaIzni = {});

// What the user chose for a write whose outcome stayed open.
enum class FatBelirsizSecim { vazgec, kaydedilmis, yeniden };

// The choices of a write whose outcome stayed open, "Sonuç belirsiz": leave it open ("Vazgeç"),
// it was stored ("Kaydedilmiş", with what was stored: "kesildi", "işlendi"), or the same request
// again ("Kaydedilmemiş — aynı işlemle yeniden gönder", the default). uyari (red, first) says
// that the input changed meanwhile; ozet names the write, metin what the user can check.
QCoro::Task<FatBelirsizSecim> fatBelirsizSor(QWidget *baglam, QString kaydedilen, QString uyari, QString ozet,
                                             QString metin);

} // namespace tarvix
