#pragma once

// The planning dialogs' frame and their small shared pieces: the shell (the kit's form window
// with a subtitle, a busy line, extra footer actions and a greyed primary button while saving is
// not possible yet), the loading placeholder, the information row and the caption with a counter.

#include "app/core/tema.h"
#include "app/kit/dpx_form_penceresi.h"
#include "app/kit/ikon.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

class QLabel;

namespace tarvix {

class DpxEtiket;

// The frame of the plan, bulk plan and task windows: the title over a grey subtitle (none when
// empty) and "Kapat (Esc)", a thin running line while busy, the body scrolling once the window
// is at its height, and the footer: the extra actions at the left, then "Vazgeç" and the primary
// button when editable, else "Kapat" alone. The primary button reads "Kaydediliyor…" while busy;
// without a primary action it is faded with the hint as its tooltip and does nothing. Nothing
// closes it while busy (Esc, ×, the buttons); while the owner says it holds unsaved input the
// leave question asks first (opened with formPenceresiAc, or djPlanKabuguAc). The footer is
// the window's action bar, so toasts stand above it.
class DjPlanKabugu : public DpxFormPenceresi {
    Q_OBJECT
public:
    struct Ayar {
        QString baslik;
        QString altBaslik{};
        QWidget *govde = nullptr; // taken over
        qreal genislik = 720;
        bool mesgul = false;
        bool duzenlenebilir = true;
        std::function<void()> birincilEylem{}; // none: saving is not possible yet
        QString birincilEtiket = QStringLiteral("Kaydet");
        QString pasifIpucu{};
        QList<QWidget *> ekEylemler{}; // taken over
    };

    explicit DjPlanKabugu(Ayar ayar, QWidget *ust = nullptr);
    ~DjPlanKabugu() override;

    // The footer after a change of state (rights arrived, the record loaded, a save started).
    void durumAyarla(bool duzenlenebilir, std::function<void()> birincilEylem,
                     const QString &pasifIpucu = {});
    void birincilEtiketiAyarla(const QString &etiket);
    void mesgulOl(bool mesgul);
    bool duzenlenebilir() const { return duzenlenebilir_; }
    bool birincilEylemVar() const { return static_cast<bool>(birincilEylem_); }

private:
    void altiGuncelle();

    bool duzenlenebilir_ = true;
    std::function<void()> birincilEylem_;
    QString birincilEtiket_;
    QString pasifIpucu_;
};

// Opens the shell as a modal box over baglam's window that an outside click does not close, with
// the leave question while kirli says so; true when it closed with true (bitir).
QCoro::Task<bool> djPlanKabuguAc(QWidget *baglam, DjPlanKabugu *kabuk, std::function<bool()> kirli = {},
                                 std::function<QCoro::Task<bool>()> soru = {});

// The placeholder while a window's data loads: a spinner; after a failure the error's text in red
// (djHataMetni) and "Tekrar dene", which runs yeniden.
class DjPlanYukleniyor : public QWidget {
    Q_OBJECT
public:
    DjPlanYukleniyor(std::exception_ptr hata, std::function<void()> yeniden, QWidget *ust = nullptr);
    QString hataMetni() const { return hataMetni_; }

private:
    QString hataMetni_;
};

// An information row: the small icon and the wrapping text in one colour on a rounded box of
// another with a thin light border.
class DjPlanBilgiSatiri : public QWidget {
    Q_OBJECT
public:
    DjPlanBilgiSatiri(QString metin, Ikon ikon, QColor on, QColor arka, QWidget *ust = nullptr);
    // The neutral note (a lock for read-only, a calendar for the company calendar) and the failure note.
    static DjPlanBilgiSatiri *notr(const QString &metin, Ikon ikon, QWidget *ust = nullptr);
    static DjPlanBilgiSatiri *hata(const QString &metin, QWidget *ust = nullptr);

    void metinAyarla(const QString &metin);
    QString metin() const;
    QColor onRengi() const { return on_; }

    static constexpr QRgb kNotrOn = Tema::Palet::gri500, kNotrArka = Tema::Palet::gri50;
    static constexpr QRgb kHataOn = Tema::Palet::kirmizi600, kHataArka = Tema::Palet::kirmizi50;
    static constexpr Ikon kKilit{0xf023}, kTakvim{0xf274}, kUyari{0xf071};

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLabel *metin_;
    QColor on_, arka_;
};

// A field caption with a length counter at its right: "12 / 255", small and grey while within
// the limit, bold red once past it.
class DjPlanSayacliEtiket : public QWidget {
    Q_OBJECT
public:
    DjPlanSayacliEtiket(QString etiket, int sayi, int sinir, bool zorunlu = false, QWidget *ust = nullptr);
    void sayiAyarla(int sayi);
    int sayi() const { return sayi_; }
    bool asildi() const { return sayi_ > sinir_; }
    QString sayacMetni() const;

private:
    void ciz();

    DpxEtiket *etiket_;
    QLabel *sayac_;
    int sayi_, sinir_;
};

} // namespace tarvix
