#pragma once

// What the cafe's dialogs share: emptying a part to fill it again, a text of the kit, the row of
// ready-made pills.

#include <QColor>
#include <QFont>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <functional>

class QLayout;
class QScrollArea;
class QString;
class QVBoxLayout;

namespace tarvix {
class DpxFormPenceresi;
class KfDugme;
class KfYazi;
} // namespace tarvix

namespace tarvix::kafe {

// The content of a cafe dialog, in a column, and the handle its buttons close the dialog with
// (sonucla).
class PencereIcerigi : public QWidget {
    Q_OBJECT
public:
    PencereIcerigi();
    QVBoxLayout *dizi() const { return dizi_; }
    void kapat(const QVariant &sonuc = {});

private:
    QVBoxLayout *dizi_;
};

// A cafe editor in the editor window: icerik as its body, the primary (and Ctrl+S) asking
// kaydet, dirty while kirli says so; the footer's buttons keyed anahtar + "-vazgec" and
// anahtar + "-kaydet". Open it with formPenceresiAc; icerik's kapat gives the result.
struct DuzenleyiciAyari {
    QString baslik{};
    QString altBaslik{};
    QString anahtar{};
    qreal genislik = 480;
    QString birincil = QStringLiteral("Kaydet");
};
DpxFormPenceresi *duzenleyiciPenceresi(QWidget *icerik, DuzenleyiciAyari ayar, std::function<void()> kaydet,
                                       std::function<bool()> kirli);
// Closes the dialog w stands in with sonuc; an editor window is done and asks nothing more.
void sonucla(QWidget *w, const QVariant &sonuc);

// "Vazgeç", the secondary button that closes sahip's dialog with nothing (asking first when the
// dialog is an editor opened by formKutusuAc and its input changed).
KfDugme *vazgecDugmesi(QWidget *sahip, const QString &anahtar, qreal yukseklik);

// Empties the layout so a part of a dialog can be built again: its widgets are hidden at once and
// deleted at the next turn of the event loop (a part is often emptied from one of its own clicks).
void bosalt(QLayout *duzen);
// The object names of the layout's widgets in order: what a screen's banners are, for its tests.
QStringList ogeAdlari(const QLayout *duzen);
// After a part of an editor window was built again from one of its own clicks: the control that
// had the focus went with it, so the focus goes to govde, where the window's keys (Esc, Ctrl+S)
// still reach it. Nothing while the focus stands on a shown control or govde is not shown.
void odagiTut(QWidget *govde);
// Empties the layout at once, nested layouts too: for a part built again from outside its own
// clicks (the reservation book and its form).
void hemenBosalt(QLayout *duzen);
// The content in a frameless area that scrolls only down, the dialog's white showing through.
QScrollArea *kaydirilan(QWidget *icerik);
// A failure's toast over w: the title and the reason under it, in the error look.
void hataBildir(QWidget *w, const QString &baslik, const QString &neden);
// The names of this computer's printers; none when they cannot be listed.
QStringList yaziciAdlari();

// A text of the cafe's kit in the kit's font of that size and weight, in a palette colour.
KfYazi *kfYaziYap(const QString &metin, qreal boy, QFont::Weight kalinlik, QRgb renk);

// The ready-made texts as pills 8 apart, wrapping, the one equal to secili selected; a tap hands
// its text to sec. Pill i is keyed anahtarOneki + i when a prefix is given.
QWidget *hazirHaplar(const QStringList &metinler, const QString &secili,
                     std::function<void(const QString &)> sec, const QString &anahtarOneki = {});

} // namespace tarvix::kafe
