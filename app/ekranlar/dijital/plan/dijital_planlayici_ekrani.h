#pragma once

#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/plan/dj_planlar_saglayici.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <qcoro/qcorotask.h>

#include <functional>

class QHBoxLayout;
class QLayout;
class QVBoxLayout;

namespace tarvix {

class DjPlanAySecici;
class DijitalIstemci;
struct DjKayit;
struct DjPlanAcilisi;
class DpxTablo;
class SatirMesgulleri;
template <class T> class DpxSecici;

// "Sosyal Medya Planlayıcı": a month's content plans under the module header, filtered by client,
// platform and status (the chips), sorted by day, hour and id, each row opening the plan window,
// with its status menu, the post composer for its day and its delete. A month visited before
// shows at once from its cache; F5 reads it again under the frame's thin line. PgUp and PgDn step
// the month, Ctrl+N opens a new plan.
class DijitalPlanlayiciEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    DijitalPlanlayiciEkrani(Kapsayici &oturum, const QString &ay, qint64 cariId, QWidget *ust = nullptr);
    ~DijitalPlanlayiciEkrani() override;

    const QString &ay() const { return ay_; }
    qint64 cariSuzgeci() const { return cariId_; }
    qint64 platformSuzgeci() const { return platformId_; }
    QString etkinDurum() const;
    DjPlanSorgusu sorgu() const { return {ay_, cariId_, platformId_}; }
    // The rows shown, in order.
    const QList<DjPlan> &gorunen() const { return gorunen_; }
    DpxTablo *tablo() const { return tablo_; }
    bool mesgul(qint64 id) const;

    void aySec(const QString &ay);
    void cariSec(qint64 cariId);
    void platformSec(qint64 platformId);
    void durumSec(const QString &durum);
    void tazele();

    // The status menu's entries for a plan: (code, label, current).
    struct MenuOgesi {
        QString kod, etiket;
        bool mevcut = false;
    };
    QList<MenuOgesi> durumMenusu(const DjPlan &p) const;
    // Opens the status menu of the plan under the pointer (the row's button does).
    void durumMenusunuAc(const DjPlan &p);

    QCoro::Task<> ac(DjPlan plan);
    QCoro::Task<> yeni();
    QCoro::Task<> toplu();
    QCoro::Task<> durumDegistir(DjPlan plan, QString kod);
    QCoro::Task<> sil(DjPlan plan);
    void gonderiHazirla(const DjPlan &plan, const QDate &gun);

    // Tests: today, and another question in place of the kit's confirmations.
    void bugunAyarla(std::function<QDate()> bugun) { bugun_ = std::move(bugun); }
    void onaySorusuAyarla(std::function<QCoro::Task<bool>(QString baslik)> soru) { onay_ = std::move(soru); }

private:
    QDate bugun() const { return bugun_ ? bugun_() : QDate::currentDate(); }
    bool hak(const char *anahtar) const;
    void izle();
    void ciz();
    void filtreleriCiz();
    void listeyiCiz();
    QCoro::Task<bool> onayla(QString baslik, QString onay, QString metin, QStringList maddeler, bool tehlike);
    // The plan window on gun; the month read again after a change the module's counter did not
    // already read.
    QCoro::Task<> pencereAc(QString gun, DjPlanAcilisi acilis);
    // A status change's or a delete's write on plan, on the row action: the question, its
    // request id kept under anahtar for the session until it settles, the card busy meanwhile;
    // stored, the toast tamam; refused or open, hataBasligi's dialog; the month read again.
    QCoro::Task<> planYazmasi(DjPlan plan, QString anahtar, std::function<QCoro::Task<bool>()> sor,
                              std::function<QCoro::Task<DjKayit>(const DijitalIstemci &, QString)> istek,
                              QString tamam, QString hataBasligi);

    Kapsayici &oturum_;
    QString ay_;
    qint64 cariId_ = 0;
    qint64 platformId_ = 0;
    QString durum_;
    SatirMesgulleri *mesgul_;
    DijitalPlanlarSaglayici::Izleme izleme_;
    SaglayiciAilesi<int, DjPlanMeta>::Izleme meta_;
    DijitalYetkiSaglayici::Izleme yetki_;
    std::function<QDate()> bugun_;
    std::function<QCoro::Task<bool>(QString)> onay_;
    QList<DjPlan> gorunen_;
    QList<DjPlan> ay_listesi_;

    QWidget *filtreKarti_ = nullptr;
    DjPlanAySecici *aySecici_ = nullptr;
    DpxSecici<qint64> *cariSecici_ = nullptr;
    DpxSecici<qint64> *platformSecici_ = nullptr;
    QWidget *cipler_ = nullptr;
    QLayout *cipDizisi_ = nullptr;
    QWidget *liste_ = nullptr;
    QVBoxLayout *listeDizisi_ = nullptr;
    QWidget *durumKarti_ = nullptr;
    QWidget *kart_ = nullptr;
    QWidget *hataSatiri_ = nullptr;
    DpxTablo *tablo_ = nullptr;
    QWidget *bos_ = nullptr;
    QWidget *baslikAlani_ = nullptr;
    QString cizilenHaklar_;
    QStringList cariOgeleri_, platformOgeleri_;
};

} // namespace tarvix
