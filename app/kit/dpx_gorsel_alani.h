#pragma once

#include "app/kit/yuklenecek_gorsel.h"

#include <qcoro/qcorotask.h>

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVariantAnimation;

namespace tarvix {

// The file-open dialog of pictures ("Görseller" with the extensions given), at the last folder
// used; the chosen paths, none when cancelled.
QCoro::Task<QStringList> dpxGorselDosyasiSec(QWidget *ust, bool coklu, QStringList uzantilar);

class Onizleme;
class BirakmaBolgesi;

// Where the user gives the client image files: a drop zone that opens the file dialog on a click
// and takes files dragged onto it, checks each file's type and size, reads the accepted ones and
// reports the whole new list; the screen keeps the list, passes it back and later uploads it.
// With a maximum of 1 a new choice replaces the held image; otherwise up to the maximum are held
// and the first is the cover. Refused files are listed in one error toast.
class DpxGorselAlani : public QWidget {
    Q_OBJECT
public:
    using Degisti = std::function<void(const YuklenecekGorseller &)>;
    // Opens a file dialog and gives the chosen paths (none when cancelled).
    using DosyaSecici = std::function<QCoro::Task<QStringList>(QWidget *ust, bool coklu)>;

    static constexpr qint64 kEnFazlaBoyut = 8 * 1024 * 1024;

    struct Ayar {
        YuklenecekGorseller gorseller;
        Degisti degisti;
        int enFazla = 1;
        bool devreDisi = false;
        qint64 enBuyukBoyut = kEnFazlaBoyut; // bytes per file; its whole megabytes in the texts
        // The extensions taken (lower case); empty: kUzantilar. The texts and the dialog name them.
        QStringList uzantilar{};
    };

    // One file of a batch. Size and content are read from disk unless the source gave them.
    struct Dosya {
        QString yol;
        std::optional<qint64> boyut;
        std::optional<QByteArray> icerik;
    };

    static const QStringList kUzantilar; // jpg jpeg png webp gif

    explicit DpxGorselAlani(Ayar ayar, QWidget *ust = nullptr);
    ~DpxGorselAlani() override;

    // The screen hands back the list it now holds.
    void gorselleriAyarla(YuklenecekGorseller gorseller);
    const YuklenecekGorseller &gorseller() const { return ayar_.gorseller; }
    void devreDisiAyarla(bool devreDisi);
    bool devreDisi() const { return ayar_.devreDisi; }
    int enFazla() const { return ayar_.enFazla; }

    // Checks and reads a batch, then reports it. Batches run one after the other: a batch given
    // while another is being read joins the queue, and this call then finishes at once. When the
    // area goes away before a batch is done, nothing is reported.
    QCoro::Task<> dosyalariEkle(QList<Dosya> dosyalar);
    // Opens the file dialog (as a click does) and takes what is chosen.
    QCoro::Task<> sec();
    // Replaces the system file dialog (tests).
    void dosyaSeciciAyarla(DosyaSecici secici);

    QString ipucuMetni() const;
    bool suruklemeUstunde() const { return surukleniyor_; }
    // The drop zone's colours as drawn now (they ease towards the state's colours).
    const QColor &kenarRengi() const { return kenar_; }
    const QColor &zeminRengi() const { return zemin_; }
    QWidget *birakmaBolgesi() const { return bolge_; }
    QList<Onizleme *> onizlemeler() const;
    // "2 / 10 görsel · ilk görsel kapak olur", or empty when not shown.
    QString sayacMetni() const;

    // The pieces of a file name the checks look at.
    static QString dosyaAdi(const QString &yol);
    static QString uzanti(const QString &ad);

private:
    struct Sonuc {
        YuklenecekGorseller liste;
        QStringList retler;
        int eklenen = 0;
    };
    static QCoro::Task<Sonuc> isle(YuklenecekGorseller elde, int enFazla, qint64 enBuyuk,
                                   QStringList uzantilar, QList<Dosya> dosyalar);
    const QStringList &uzantilar() const;

    friend class BirakmaBolgesi;
    void suruklemeAyarla(bool surukleniyor);
    void renkleriGuncelle(bool anlik);
    void onizlemeleriKur();

    Ayar ayar_;
    DosyaSecici secici_;
    bool surukleniyor_ = false;
    bool isleniyor_ = false;
    QList<QList<Dosya>> bekleyen_;
    QColor kenar_;
    QColor zemin_;
    QColor kenarBaslangic_;
    QColor zeminBaslangic_;
    QVariantAnimation *renkGecisi_;
    QWidget *bolge_;
    QWidget *akis_;
    QLabel *sayac_;
};

} // namespace tarvix
