#pragma once

// The screen of "/masraflar": the finance header with its actions, three summary tiles, the
// filter bar (template, status, category, month, days, search), the paged table with each row's
// due warning, status, payment account, document and actions, and the pager. Reads come from the
// session's cached reads; every write steps FinTazeleme, which reloads all.

#include "app/ekranlar/finans/fin_liste_ekrani.h"
#include "app/ekranlar/finans/fin_sorgu_ekrani.h"
#include "app/ekranlar/finans/finans_yetki.h"
#include "app/ekranlar/finans/masraf/masraf_istemci.h"
#include "app/kit/dpx_pill.h"

#include <QPointer>

#include <optional>
#include <tuple>

#include <qcoro/qcorotask.h>

namespace tarvix {

class MasrafListeDenetleyici
    : public FinListeDenetleyici<MasrafSorgusu, MasrafListesi, &MasrafListesi::satirlar> {
public:
    MasrafListeDenetleyici(Kapsayici &oturum, MasrafSorgusu sorgu, QObject *ust = nullptr);
};

// The status badge: paid green, overdue red, else amber.
struct MasrafDurumRozeti {
    static DpxPill::Veri veri(const MasrafSatiri &m);
};

class MasraflarEkrani : public FinSorguEkrani<MasrafListeDenetleyici> {
    Q_OBJECT
public:
    // acilacak: an expense the route names, opened in the form once the screen is shown.
    MasraflarEkrani(Kapsayici &oturum, MasrafSorgusu sorgu, qint64 acilacak = 0, QWidget *ust = nullptr);
    ~MasraflarEkrani() override;

    FinYetki yetki() const;
    // The list failed before any arrived with a 403 or a route the server lacks.
    bool engelli() const;
    // The action keys a row offers, in order ("odendi", "duzenle", then the menu's).
    QStringList eylemler(const MasrafSatiri &m) const;
    QString tekrarEtiketi() const;

    // The same query again changes nothing.
    void filtrele(const MasrafSorgusu &s) override;
    QCoro::Task<> disaAktar() override;
    void eylem(const MasrafSatiri &m, const QString &anahtar);
    void yeni();
    // The recurring templates' drawer.
    void tekrarlar();

private:
    void yenile() override;
    void basligiKur() override;
    void filtreleriKur() override;
    void acilacakAc(qint64 id) override;
    void suzgecleriCiz();
    void kutulariCiz();
    void satirlariCiz(const MasrafListesi &l);
    void menuAc(const MasrafSatiri &m);
    QCoro::Task<> odakAc(qint64 id);
    MasrafSorgusu gunlu(bool sonu, const QString &gun) const override;

    MasrafSecenekSaglayici::Izleme secenek_;
    MasrafTekrarSaglayici::Izleme tekrar_;
    qint64 mesgulSatir_ = 0;
    std::optional<std::tuple<FinYetki, bool, QString>> cizilenBaslik_;
    QWidget *kutular_;
    QString kutuImzasi_;
    QWidget *cipler_ = nullptr;
    QString cipImzasi_;
    QWidget *seciciler_ = nullptr;
    QString seciciImzasi_;
    QPointer<QWidget> bosTemizle_;
    std::optional<std::tuple<QList<MasrafSatiri>, FinYetki, qint64>> cizilenSatirlar_;
};

} // namespace tarvix
