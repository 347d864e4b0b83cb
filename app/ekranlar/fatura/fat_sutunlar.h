#pragma once

// The invoice lists' columns: the catalogue of twenty, the visible ones per direction (chosen in
// the column chooser and kept on this computer in "fatura_sutunlar.json"), and the text of a
// cell, which the CSV export shares.

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace tarvix {

class Kapsayici;
struct FatSatir;

struct FatSutun {
    QString kod;
    QString baslik;
    qreal genislik = 0;
    bool sagaYasli = false;
    QString artan{};  // empty: no ascending sort
    QString azalan{}; // empty: no descending sort
    QString yon{};    // "" both, else "gelen" or "giden" only
};

// The twenty columns in their order, which is also the order they show in.
const QList<FatSutun> &fatSutunKatalogu();
// The invoice number's column: always there, never in the catalogue.
const FatSutun &fatNoSutunu();
const FatSutun *fatSutunBul(const QString &kod);
bool fatParaSutunu(const QString &kod);

QStringList fatVarsayilanSutunlar(const QString &yon);
// The columns offered for a direction, in catalogue order; "oto" only while otomatik.
QList<FatSutun> fatYonSutunlari(const QString &yon, bool otomatik);
// The visible columns: those offered whose key is in gorunur (catalogue order); while the list
// came without a page count only the seven basic ones.
QList<FatSutun> fatGorunurSutunlar(const QString &yon, bool otomatik, const QStringList &gorunur,
                                   bool sayfaSayisiVar);
// The sort key a click on the header of the column gives after siralama: descending first, then
// ascending, then descending again; none when the column does not sort.
std::optional<QString> fatSiralamaTiklamasi(const FatSutun &sutun, const QString &siralama);

// The text of a cell (csv: the amounts as plain numbers and the whole note).
QString fatHucreMetni(const FatSatir &satir, const QString &kod, bool csv = false);
// The first line that is not blank, untrimmed; "" when there is none.
QString fatIlkSatir(const QString &metin);

// The visible columns per direction, in the per-user data folder's "fatura_sutunlar.json". Read at
// each call; a missing, unreadable or malformed file, or a direction with no known key, reads as
// the defaults. A failed write is ignored.
class FatSutunDeposu {
public:
    explicit FatSutunDeposu(Kapsayici &) : FatSutunDeposu() {}
    explicit FatSutunDeposu(QString dosya = varsayilanDosya());
    static QString varsayilanDosya();
    const QString &dosya() const { return dosya_; }

    QStringList gorunur(const QString &yon) const;
    void yaz(const QString &yon, const QStringList &kodlar) const;

private:
    QList<std::pair<QString, QStringList>> oku() const;
    QString dosya_;
};

FatSutunDeposu &fatSutunDeposuProvider(Kapsayici &kapsayici);

// The column chooser: check boxes of the columns offered, "Varsayılana dön", "Vazgeç" and
// "Uygula" (while something is ticked). The chosen keys of the offered columns in catalogue
// order, or none when cancelled.
QCoro::Task<std::optional<QStringList>> fatSutunSeciciPenceresi(QWidget *baglam, QStringList gorunur,
                                                                bool otomatik, QString yon);

} // namespace tarvix
