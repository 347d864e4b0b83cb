#pragma once

// "CSV indir" of a calendar report: shown only while the user holds the export right; it
// downloads the report's CSV for the filters the screen shows (not its page), offers the server's
// file name (or "<base>_<yyyyMMdd>.csv"), asks where to save it and writes the bytes whole.

#include "app/ekranlar/ortak/az_indir_kaydet.h"
#include "app/ekranlar/takvim/takvim_istemci.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace tarvix {

class DpxDugme;
class Kapsayici;
class TkYetkiliDugme;

class TkCsvDugmesi : public QWidget {
    Q_OBJECT
public:
    TkCsvDugmesi(Kapsayici &oturum, QString tur, QString taban, std::function<TakvimIstemci::Suzgec()> suzgec,
                 QWidget *ust = nullptr);

    // Whether the screen's result holds records (true while its count is unknown).
    void kayitVarAyarla(bool var);
    bool indiriliyor() const { return indiriliyor_; }
    DpxDugme *dugme() const;
    // The download and save, as a click does.
    void _indir();
    static QString _yedekAd(const QString &taban, const QDate &bugun);
    // Tests put their own save question in; none: the system's dialog.
    static void yerSorusuAyarla(KayitYeriSorusu soru);

Q_SIGNALS:
    // A download ended (saved, cancelled or failed).
    void bitti();

private:
    static QCoro::Task<> indirIc(QPointer<TkCsvDugmesi> ben);
    void guncelle();

    Kapsayici &oturum_;
    QString tur_, taban_;
    std::function<TakvimIstemci::Suzgec()> suzgec_;
    TkYetkiliDugme *dugme_;
    bool kayitVar_ = true;
    bool indiriliyor_ = false;
};

} // namespace tarvix
