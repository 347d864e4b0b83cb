#pragma once

// "/personel/personeller": the employee list under the staff header, on the kit's list card over
// the paged list: three head-count tiles, the status chips, department and position selectors and
// the search (its pause 320 ms), one page of people, the pager, "Yeni Personel" by the create
// right once the first list is in, and the card of the chosen person beside the list from 1150 px
// (in its place below that).

#include "app/ekranlar/ortak/sayfali_liste.h"
#include "app/ekranlar/personel/personel_iskelet.h"
#include "app/ekranlar/personel/personel_kisi.h"
#include "app/ekranlar/personel/personel_saglayicilar.h"
#include "app/ekranlar/personel/personel_sorgulari.h"

#include <QPointer>

#include <optional>
#include <tuple>

namespace tarvix {

class DpxDugme;
class FormBekcisi;
class DpxGirdi;
class DpxListeKarti;
class PersonelKartiPaneli;
class PrHap;
class PrKpiIzgarasi;

// The employee list's paged list over the session's family of staff pages.
class PersonelListeDenetleyici : public SayfaliListe<PersonelSorgusu, PersonelListesi> {
public:
    static constexpr std::chrono::milliseconds kAramaBeklemesi{320};
    PersonelListeDenetleyici(Kapsayici &oturum, PersonelSorgusu sorgu, QObject *ust = nullptr);
};

// The line under a person's name: the owner, no login, a suspended account, the role (or that
// there is a login), a till-only user.
QString prHesapSatiri(const PersonelSatiri &satir);
// The empty list's text: a search, department or position chosen, or none.
QString prBosListeMetni(const PersonelSorgusu &sorgu);

class PersonellerEkrani : public PersonelIskelet {
    Q_OBJECT
public:
    static constexpr int kYanYanaEsigi = 1150;
    static constexpr int kKartGenisligi = 440;

    PersonellerEkrani(Kapsayici &oturum, PersonelSorgusu sorgu, qint64 kartId, QString sekme,
                      QWidget *ust = nullptr);
    ~PersonellerEkrani() override;

    PersonelListeDenetleyici &liste() const { return *liste_; }
    const std::optional<qint64> &secili() const { return secili_; }
    // The query, whole (a filter change starts on page 1 through its copy).
    void _filtrele(const PersonelSorgusu &sorgu);
    // The person's card opens (beside the list, or in its place on a narrow window).
    void sec(qint64 id);
    void kartiKapat();
    // "Yeni Personel": the new-staff window, then the new person's card.
    void _yeni();
    // "Yeni Personel", null until it shows.
    DpxDugme *yeniDugmesi() const;
    DpxGirdi *arama() const { return arama_; }
    DpxListeKarti *kart() const { return kart_; }
    PersonelKartiPaneli *kartPaneli() const;
    // The route's leave guard: typed input in the card's personal tab holds it.
    FormBekcisi &bekci() const { return *bekci_; }
    // The list column shows (not hidden by a narrow window's card).
    bool listeGorunur() const;

protected:
    void resizeEvent(QResizeEvent *olay) override;

private:
    void ciz();
    void basligiKur(bool yeniVar);
    void suzgecleriKur();
    void yerlestir();
    QWidget *kpiKur(const PersonelListesi &l);
    QCoro::Task<> yeniAc();

    Kapsayici &oturum_;
    PersonelListeDenetleyici *liste_;
    PersonelSecenekSaglayici::Izleme secenek_;
    qint64 rotaKartId_;
    QString rotaSekme_;
    std::optional<qint64> secili_;

    QWidget *govde_;
    QWidget *durumYeri_;
    QWidget *listeSutunu_;
    QWidget *kartYeri_;
    PrKpiIzgarasi *kpi_ = nullptr;
    DpxListeKarti *kart_;
    QWidget *suzgecler_ = nullptr;
    DpxGirdi *arama_ = nullptr;
    QPointer<DpxDugme> yeni_;
    bool yeniGosterildi_ = false;
    bool basliklandi_ = false;
    QPointer<PersonelKartiPaneli> panel_;
    FormBekcisi *bekci_;
    // What the tiles and the filter strip were last made for; a change of the status alone marks
    // the selected tile and chip in place.
    std::tuple<qint64, qint64, qint64> kpiDurumu_;
    PersonelSorgusu suzgecSorgusu_;
    // The strip's status chips by the status each selects.
    QList<std::pair<QPointer<PrHap>, QString>> durumHaplari_;
};

} // namespace tarvix
