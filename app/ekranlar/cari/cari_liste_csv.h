#pragma once

#include "app/ekranlar/cari/cari_liste_veri.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>

class QWidget;

namespace tarvix {

class CariListeDenetleyici;

// Where a CSV export goes. The program asks with the system's save dialog (default suffix
// "csv") and the kit's confirmation; tests put their own answers in.
struct CariKayitSorulari {
    // The chosen path, or empty when the user cancelled.
    std::function<QCoro::Task<QString>(QWidget *ust, QString onerilenAd)> yolSor;
    // The path lacked ".csv" and a file of that name with ".csv" exists: may it be replaced?
    std::function<QCoro::Task<bool>(QWidget *ust, QString yol)> uzerineYazilsinMi;
};

// The questions in use; a test replaces them and puts the old ones back.
CariKayitSorulari &cariKayitSorulari();
// The program's own: the save dialog and dpxOnay.
CariKayitSorulari cariVarsayilanKayitSorulari();

// The header and the cells of the account list's CSV, one line per row, in the rows' order.
QStringList cariListeCsvBasliklari();
QStringList cariListeCsvSatiri(const CariSatiri &satir);
// The whole file: byte-order mark, ";" between cells, CR LF; "Bakiye" a bare number.
QString cariListeCsvMetni(const QList<CariSatiri> &satirlar);
QString cariListeCsvAdi(const QDate &gun);
// The path with ".csv" after it unless it ends so already, in any case.
QString csvUzantili(const QString &yol);

// Saves the selected rows of the shown page as CSV, one export at a time.
class CariListeCsv : public QObject {
    Q_OBJECT
public:
    CariListeCsv(CariListeDenetleyici &denetleyici, QWidget *ekran);

    // Ends when the file is written, the user cancelled, or the error was shown.
    QCoro::Task<> disaAktar(QList<CariSatiri> satirlar);

Q_SIGNALS:
    // The file was written: its path and the number of rows.
    void kaydedildi(const QString &yol, int adet);

private:
    CariListeDenetleyici &denetleyici_;
    QPointer<QWidget> ekran_;
};

} // namespace tarvix
