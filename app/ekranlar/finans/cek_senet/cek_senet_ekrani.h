#pragma once

// The screen of "/cek-senet": the finance header with its actions, three summary tiles, and the
// card of the received or given cheques and notes: the direction tabs, the status chips, the
// type, due dates and search, the paged table with each row's steps and actions, and the pager.
// Reads come from the session's cached reads; every write steps FinTazeleme, which reloads all.

#include "app/ekranlar/finans/cek_senet/cs_istemci.h"
#include "app/ekranlar/finans/fin_liste_ekrani.h"
#include "app/ekranlar/finans/fin_sorgu_ekrani.h"
#include "app/ekranlar/finans/finans_yetki.h"

#include <optional>
#include <tuple>

#include <qcoro/qcorotask.h>

namespace tarvix {

class DpxSekmeSeridi;

class CsListeDenetleyici : public FinListeDenetleyici<CsSorgusu, CsListesi, &CsListesi::kayitlar> {
public:
    CsListeDenetleyici(Kapsayici &oturum, CsSorgusu sorgu, QObject *ust = nullptr);
};

class CekSenetEkrani : public FinSorguEkrani<CsListeDenetleyici> {
    Q_OBJECT
public:
    CekSenetEkrani(Kapsayici &oturum, CsSorgusu sorgu, qint64 acilacakId = 0, QWidget *ust = nullptr);
    ~CekSenetEkrani() override;

    FinYetki yetki() const;
    // The list failed before any arrived with a 403 or a route the server lacks.
    bool engelli() const;
    // The count a status chip carries; none: no badge.
    std::optional<qint64> adetOf(const QString &durum) const;
    // The steps a row offers (none without the edit right).
    QStringList gecisler(const CekSenet &k) const;

    QCoro::Task<> disaAktar() override;
    void yeni();
    void eylem(const CekSenet &k, const QString &anahtar);

private:
    void yenile() override;
    void basligiKur() override;
    void filtreleriKur() override;
    void acilacakAc(qint64 id) override;
    void suzgecleriCiz();
    void kutulariCiz();
    void satirlariCiz(const CsListesi &l);
    void menuAc(const CekSenet &k, bool durumMenusu);

    CsSecenekSaglayici::Izleme secenek_;
    qint64 mesgulSatir_ = 0;
    QWidget *kutular_;
    QString kutuImzasi_;
    DpxSekmeSeridi *sekmeler_ = nullptr;
    QWidget *cipler_ = nullptr;
    QString cipImzasi_;
    std::optional<std::tuple<QList<CekSenet>, FinYetki, qint64, QString>> cizilenSatirlar_;
};

// Confirms and deletes a record; true when it was deleted. isaret marks the row busy meanwhile.
QCoro::Task<bool> csSil(QWidget *baglam, Kapsayici &oturum, CekSenet kayit, std::function<void(bool)> isaret);

} // namespace tarvix
