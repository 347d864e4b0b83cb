#pragma once

// The detail drawer of one cheque or note: status and amount, its dates and parties, the linked
// account and endorsee, links to the account's statement and to the cash or bank movement, and
// its status history as a timeline. Read-only; it follows the cached detail of the id, which
// reloads on every FinTazeleme, and keeps the last record shown while it reloads.

#include "app/ekranlar/finans/cek_senet/cs_istemci.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

namespace tarvix {

class Kapsayici;

// One entry of the timeline: a dot in the new status's tone, joined to the next entry by a line
// unless it is the last; the title (struck through when undone), the meta line and the note.
class CsZamanSatiri : public QWidget {
    Q_OBJECT
public:
    CsZamanSatiri(const CsGecmisSatiri &satir, bool son, QWidget *ust = nullptr);
    bool son() const { return son_; }
    static QString baslikMetni(const CsGecmisSatiri &s);
    static QString metaMetni(const CsGecmisSatiri &s);

protected:
    void paintEvent(QPaintEvent *olay) override;

private:
    QColor nokta_;
    bool son_;
};

// The drawer's content for one record id.
class CsDetayIcerigi : public QWidget {
    Q_OBJECT
public:
    CsDetayIcerigi(Kapsayici &oturum, qint64 id, QWidget *ust = nullptr);
    ~CsDetayIcerigi() override;
    QString baslik() const;
    QString altBaslik() const;

private:
    void yenile();
    QWidget *kayitGovdesi(const CsDetay &d);

    Kapsayici &oturum_;
    qint64 id_;
    CsDetaySaglayici::Izleme izleme_;
    QString imza_;
    QWidget *govde_ = nullptr;
};

// Opens the drawer, 500 wide; completes when it closes.
QCoro::Task<> csDetayPaneli(QWidget *ekran, Kapsayici &oturum, qint64 id);

} // namespace tarvix
