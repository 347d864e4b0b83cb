#pragma once

// What every settings page is built from: the page frame with the module header, its tabs and a
// thin busy line, and the small pieces the pages share (the no-permission card, the loading and
// failure card, the notice strip, the pill).

#include "app/kit/dpx_hucre.h"
#include "app/kit/dpx_renk.h"
#include "app/kit/dpx_sekme_seridi.h"
#include "app/kit/ikon.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QProgressBar;
class QVBoxLayout;

namespace tarvix {

class DpxDurumKarti;
class DpxListeKarti;
class DpxModulBaslik;
class Kapsayici;

// The tabs of the company area: definitions and company information.
QList<DpxSekme> ayarlarSekmeleri();

// A settings page: the header (icon, title, subtitle, tabs leading to their routes, actions),
// under it a 2-point busy line while a refresh of shown data runs, then the body, in a page that
// scrolls with an 18-point margin.
class AyarlarIskelet : public QWidget {
    Q_OBJECT
public:
    struct Ayar {
        Ikon simge{};
        QString baslik{};
        QString altBaslik{};
        QString seciliSekme{};
        QList<DpxSekme> sekmeler{};
        QList<QWidget *> eylemler{}; // taken over
    };

    AyarlarIskelet(Kapsayici &oturum, Ayar ayar, QWidget *ust = nullptr);

    void mesgulAyarla(bool mesgul);
    bool mesgul() const;
    // The body, taken over; the old one goes.
    void govdeAyarla(QWidget *govde);
    QWidget *govde() const { return govde_; }
    DpxModulBaslik *baslik() const { return baslik_; }

private:
    DpxModulBaslik *baslik_;
    QProgressBar *mesgulCizgisi_;
    QVBoxLayout *dizi_;
    QPointer<QWidget> govde_;
};

// The card of a page the user may not open: a lock, "Bu bölüm için yetkiniz yok" and why.
DpxDurumKarti *ayYetkisizKart(const QString &metin, QWidget *ust = nullptr);
// In place of content that is loading (no error) or failed: a lock in grey for a 403, else a
// warning in red, the error's text and "Tekrar dene".
DpxDurumKarti *ayDurumKarti(const std::exception_ptr &hata, std::function<void()> tekrarDene,
                            QWidget *ust = nullptr);
// A list card before its first read came: loading while the read runs (or nothing failed yet),
// else the error's text with tekrar, a 403 as a refused right; the card's title in blue, no count.
void ayIlkOkumaGoster(DpxListeKarti *kart, Ikon simge, const QString &baslik, bool yukleniyor,
                      const std::exception_ptr &hata, std::function<void()> tekrar);

// A rounded notice strip: the icon and the message in the information tone (blue), or the warning
// tone (amber); an action at its right end when given (taken over).
class AySerit : public QWidget {
    Q_OBJECT
public:
    AySerit(const QString &mesaj, Ikon simge, bool uyari, QWidget *eylem = nullptr, QWidget *ust = nullptr);
    QString mesaj() const { return mesaj_; }
    bool uyari() const { return uyari_; }

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QString mesaj_;
    bool uyari_;
};

// A small pill in a tone, one line.
QWidget *ayPill(const QString &metin, DpxRenk ton, QWidget *ust = nullptr);

// The small spinner arc (16 × 16, blue) a busy row shows in place of its actions.
DpxParca ayDonenDaire();

} // namespace tarvix
