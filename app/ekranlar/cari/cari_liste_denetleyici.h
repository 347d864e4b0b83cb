#pragma once

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/cari/cari_yetki.h"
#include "app/ekranlar/ortak/sayfali_liste.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

// The state and logic of the account list on the paged-list frame (the query, the page being
// watched and the last one that loaded, the search pause), with the list's own parts: the
// selection of several rows (emptied when the query changes), the hidden columns, the busy row and
// the move to the last page when the one asked for lies past the end. The screen only draws it;
// the write actions (row menu keys other than "detay" and "duzenle", the bulk
// strip and the company's automatic paid setting) leave through the signals below and are wired
// in by cariListeEylemleriniBagla.
class CariListeDenetleyici : public SayfaliListe<CariSorgusu, CariListe> {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 350;

    CariListeDenetleyici(Kapsayici &kapsayici, CariSorgusu baslangic, QObject *ust = nullptr);
    ~CariListeDenetleyici() override;

    Kapsayici &kapsayici() const { return kapsayici_; }
    bool ekFiltreAcik() const { return ekFiltre_; }
    void ekFiltreDegistir();

    CariYetki yetki() const;

    std::optional<CariOzet> ozet() const;

    const QSet<qint64> &secim() const { return secim_; }
    // The rows of the shown page whose id is selected, in page order.
    QList<CariSatiri> seciliSatirlar() const;
    const QSet<QString> &gizliKolonlar() const { return gizli_; }
    qint64 mesgulSatir() const { return mesgul_; }
    bool kaydediliyor() const { return kaydediliyor_; }

    // The search field's text goes through the base's pause (aramaDegisti; Enter:
    // aramayiHemenUygula).
    // Back to the default query, the search field emptied.
    void temizle();
    // Every account read again (the summary too).
    void tazele() override;
    // "/musteriler/yeni", with the list's type unless it shows every type.
    void yeni();
    void kolonDegistir(const QString &anahtar);
    void satirSec(qint64 id, bool secili);
    // true: every row of the shown page joins the selection; false: the selection is emptied.
    void tumunuSec(bool secili);
    void secimiTemizle();
    void secimdenCikar(qint64 id);
    void mesgulSatirAyarla(qint64 id);
    void kaydediliyorAyarla(bool kaydediliyor);
    // "detay" and "duzenle" navigate; any other key goes out as satirEylemi.
    void eylem(const CariSatiri &satir, const QString &anahtar);
    void topluAcikKapatIste();
    void topluOtoOdendiIste(int secim);
    void otoFirmaIste();

    // The route a key of the row opens, or empty for a key that is not navigation.
    static QString eylemRotasi(qint64 id, const QString &anahtar);
    // The route of "Yeni Cari" for that query.
    static QString yeniRotasi(const CariSorgusu &sorgu);

protected:
    qsizetype satirSayisi(const CariListe &p) const override { return p.satirlar.size(); }
    QList<qint64> kimlikler(const CariListe &p) const override;
    DpxSayfaHesabi hesapla(const CariListe &p) const override;

Q_SIGNALS:
    // The search field must show this text (after "Temizle").
    void aramaMetniDegisti(const QString &metin);
    void satirEylemi(const tarvix::CariSatiri &satir, const QString &anahtar);
    void topluAcikKapat(const QList<qint64> &idler);
    void topluOtoOdendi(const QList<qint64> &idler, int secim);
    void otoFirmaIstendi();

private:
    void listeDegisti();
    void sonSayfayaAtla();
    QList<qint64> seciliIdler() const;

    Kapsayici &kapsayici_;
    bool ekFiltre_ = false;
    CariOzetSaglayici::Izleme ozet_;
    CariSorgusu secimSorgusu_; // the query the selection was made on
    QSet<qint64> secim_;
    QSet<QString> gizli_;
    qint64 mesgul_ = 0;
    bool kaydediliyor_ = false;
    bool atlamaBekliyor_ = false;
};

} // namespace tarvix
