#pragma once

#include "app/ekranlar/dijital/dj_liste_ekrani.h"
#include "app/ekranlar/dijital/dj_takvim_filtre.h"
#include "app/ekranlar/dijital/dj_toplu_on_doldurma.h"
#include "app/ekranlar/dijital/dj_yetki.h"
#include "app/ekranlar/dijital/gonderi/dj_takvim_verisi.h"
#include "app/kit/dpx_secici.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace tarvix {

class AyIzgarasi;
class DjOncekiYazmalar;
class DpxDonenSimge;
class Kapsayici;
class Lejant;
struct DjCariSecenek;
struct TakvimEylemleri;

// A calendar item's one-line label in the move and removal confirmations: its planned time, "@"
// and the account (the platform's name without one) and the content type.
QString djTakvimOgesiEtiketi(const DjTakvimOgesi &o);

// The content calendar on "/dijital-operasyonlar/takvim" ("ay", "cari_id", "durum" and the bulk
// AI prefill): a month of the agency's posts, plans, tasks and special days for all clients or
// one, stepped with PgUp/PgDn, filtered by client and state; posts dragged to another day, opened
// in their window, removed; a new post, plan or task started on a day. The route's keys are
// checked once and set the whole filter in one step after the first frame, so the month is read
// once. All data is the month of the filter in force (djTakvimAyProvider); every change ends in
// the module's one refresh.
class DijitalTakvimEkrani : public DjListeEkrani {
    Q_OBJECT
public:
    // The clock of "today" and of the move window's two-minute rule.
    using Saat = std::function<QDateTime()>;

    DijitalTakvimEkrani(Kapsayici &oturum, QString ay, qint64 cariId, QString durum,
                        std::optional<DjTopluOnDoldurma> onDoldurma, QWidget *ust = nullptr, Saat saat = {});
    ~DijitalTakvimEkrani() override;

    // The filter a route's keys make, or none when they name nothing (the calendar keeps its
    // last filter): a month only as "yyyy-MM" (else the prefill's date's month, else the
    // current one), the client (0: all), a state only among the nine choices.
    static std::optional<TakvimFiltre> rotaFiltresi(const TakvimFiltre &mevcut, const QString &ay,
                                                    qint64 cariId, const QString &durum,
                                                    const std::optional<DjTopluOnDoldurma> &onDoldurma);
    // The composer's route for a day (optional) and the filter's client.
    static QString gonderiRotasi(const std::optional<QDate> &gun, qint64 cariId);
    static QList<DpxSecenek<QString>> durumSecenekleri();
    // "Tüm müşteriler", the client choices (when loaded) and "Seçili müşteri" for a client the
    // choices do not list.
    static QList<DpxSecenek<qint64>> cariSecenekleri(const std::optional<QList<DjCariSecenek>> &secenekler,
                                                     qint64 seciliCari);

    // The filter in force: the route's while it waits for the first frame, else the session's.
    TakvimFiltre filtre() const;
    const std::optional<TakvimFiltre> &bekleyenFiltre() const { return bekleyen_; }
    // The bulk AI prefill the route carried, kept for the wizard.
    const std::optional<DjTopluOnDoldurma> &onDoldurma() const { return onDoldurma_; }
    // Where the AI approval band stands, over the calendar card: empty and hidden until a band is
    // put in (aiBandiAyarla takes it over and replaces an earlier one; null removes it).
    QWidget *aiBandYeri() const { return bandYeri_; }
    // The bulk AI jobs an earlier run left open, with their band.
    DjOncekiYazmalar *oncekiler() const { return oncekiler_; }
    void aiBandiAyarla(QWidget *bant);
    // The month on screen (the empty month while none came).
    const DjTakvimAy &ay() const;
    bool yukleniyor() const;
    QString sayiMetni() const;
    QString hataSatiri() const;
    bool hataKartiGorunur() const;
    AyIzgarasi *izgara() const { return izgara_; }
    std::shared_ptr<const TakvimEylemleri> eylemler() const { return eylemler_; }
    DpxSecici<qint64> *cariSecici() const { return cariSecici_; }
    DpxSecici<QString> *durumSecici() const { return durumSecici_; }

    void tazele();
    void ayKaydir(int adim);
    void buAy();
    void gonderiHazirla(std::optional<QDate> gun = std::nullopt);
    QCoro::Task<> planEkle(QDate gun);
    QCoro::Task<> gorevEkle(QDate gun);
    // The bulk AI wizard, with a calendar link's prefill or none; its month is shown afterwards.
    QCoro::Task<> topluAi(std::optional<DjTopluOnDoldurma> onDoldurma);
    QCoro::Task<> gunPenceresiAc(QDate gun);
    QCoro::Task<> ogeAc(DjTakvimOgesi o);
    QCoro::Task<> sil(DjTakvimOgesi o);
    QCoro::Task<> tasi(DjTakvimOgesi o, QDate gun);

private:
    void ayIzle();
    void eylemleriKur();
    void ciz();
    void aiBandiGuncelle(QList<DjTakvimOgesi> bekleyenler);
    QDate bugun() const;

    Kapsayici &oturum_;
    Saat saat_;
    std::optional<TakvimFiltre> bekleyen_;
    std::optional<DjTopluOnDoldurma> onDoldurma_;
    SaglayiciAilesi<TakvimFiltre, DjTakvimAy>::Izleme izleme_;
    SaglayiciAilesi<int, DjYetki>::Izleme yetki_;
    SaglayiciAilesi<int, QList<DjCariSecenek>>::Izleme markalar_;
    std::optional<DjTakvimAy> sonAy_; // the last month of the filter in force, kept on a failed reload
    std::shared_ptr<TakvimEylemleri> eylemler_;
    QWidget *bandYeri_ = nullptr;
    DjOncekiYazmalar *oncekiler_ = nullptr;
    QWidget *bant_ = nullptr;
    QLabel *ayBasligi_ = nullptr;
    DpxSecici<qint64> *cariSecici_ = nullptr;
    DpxSecici<QString> *durumSecici_ = nullptr;
    DpxDonenSimge *donen_ = nullptr;
    QLabel *sayi_ = nullptr;
    QLabel *hataSatiri_ = nullptr;
    QWidget *hataKarti_ = nullptr;
    QVBoxLayout *kartDuzeni_ = nullptr;
    AyIzgarasi *izgara_ = nullptr;
    Lejant *lejant_ = nullptr;
};

} // namespace tarvix
