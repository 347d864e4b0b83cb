#pragma once

// The expense categories window: every category with its usage, adding one, renaming and removing
// (a category in use is only deactivated by the server). Its writes go on the uncertain-write flow
// (MasrafYazici) under a request id kept while the same thing is asked again, and every success
// steps FinTazeleme, which reloads the list, the form options and the expense lists.

#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

class QVBoxLayout;

namespace tarvix {

class DpxGirdi;
class DpxDugme;
class FinNot;
class Kapsayici;

class MasrafKalemleriPenceresi : public QWidget {
    Q_OBJECT
public:
    MasrafKalemleriPenceresi(Kapsayici &oturum, FinYetki yetki, QWidget *ust = nullptr);
    ~MasrafKalemleriPenceresi() override;

    QString hata() const { return hata_; }
    qint64 adlandirilan() const { return adlandirilan_; }
    DpxGirdi *yeniAlani() const { return yeni_; }
    void adlandirmayaBasla(const MasrafKalemi &k);
    void adlandirmaMetni(const QString &m) { adMetni_ = m; }
    QCoro::Task<> ekle();
    QCoro::Task<> adlandir(MasrafKalemi k);
    // After the confirmation.
    QCoro::Task<> kaldir(MasrafKalemi k);

private:
    void yenile();
    QCoro::Task<> kaldirSor(MasrafKalemi k);

    Kapsayici &oturum_;
    FinYetki yetki_;
    struct Izleme;
    std::unique_ptr<Izleme> izleme_;
    DpxGirdi *yeni_ = nullptr;
    DpxDugme *ekleDugmesi_ = nullptr;
    FinNot *hataNotu_ = nullptr;
    QWidget *liste_ = nullptr;
    QString hata_;
    QString adMetni_;
    qint64 adlandirilan_ = 0;
    qint64 mesgul_ = 0;
    bool ekleniyor_ = false;
};

// Shows the window as a modal box a click outside closes; completes when it is closed.
QCoro::Task<> masrafKalemleriPenceresi(QWidget *baglam, Kapsayici &oturum, FinYetki yetki);

} // namespace tarvix
