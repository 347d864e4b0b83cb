#pragma once

#include "app/ekranlar/cari/cari_liste_veri.h"
#include "app/ekranlar/cari/cari_saglayicilar.h"
#include "app/ekranlar/cari/cari_sorgusu.h"
#include "app/ekranlar/cari/cari_yetki.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <exception>
#include <optional>

namespace tarvix {

class Kapsayici;

// The state and logic of the account list: the query, the page being watched and the last one
// that loaded, the selection, the hidden columns, the search pause and the busy row. The screen
// only draws it; the write actions (row menu keys other than "detay" and "duzenle", the bulk
// strip and the company's automatic paid setting) leave through the signals below and are wired
// in by cariListeEylemleriniBagla.
class CariListeDenetleyici : public QObject {
    Q_OBJECT
public:
    static constexpr int kAramaBeklemesiMs = 350;

    CariListeDenetleyici(Kapsayici &kapsayici, CariSorgusu baslangic, QObject *ust = nullptr);
    ~CariListeDenetleyici() override;

    Kapsayici &kapsayici() const { return kapsayici_; }
    const CariSorgusu &sorgu() const { return sorgu_; }
    // The search field's text as the user left it (the query takes it after the pause).
    const QString &aramaMetni() const { return ara_; }
    bool ekFiltreAcik() const { return ekFiltre_; }
    void ekFiltreDegistir();

    CariYetki yetki() const;

    // The page being watched: loading, its value or its error.
    bool yukleniyor() const;
    std::exception_ptr hata() const;
    // The last page that loaded; stays while another loads.
    const std::optional<CariListe> &sonSayfa() const { return sonSayfa_; }
    std::optional<CariOzet> ozet() const;

    const QSet<qint64> &secim() const { return secim_; }
    // The rows of the shown page whose id is selected, in page order.
    QList<CariSatiri> seciliSatirlar() const;
    const QSet<QString> &gizliKolonlar() const { return gizli_; }
    qint64 mesgulSatir() const { return mesgul_; }
    bool kaydediliyor() const { return kaydediliyor_; }

    // An equal query changes nothing; another empties the selection and watches its page.
    void filtrele(const CariSorgusu &yeni);
    // Restarts the search pause; when it runs out the trimmed text becomes the query's search.
    void aramaDegisti(const QString &metin);
    // Enter: the search applies at once.
    void aramayiUygula(const QString &metin);
    // Back to the default query, the search field emptied.
    void temizle();
    void tazele();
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

Q_SIGNALS:
    // Anything the screen shows changed.
    void degisti();
    // The search field must show this text (after "Temizle").
    void aramaMetniDegisti(const QString &metin);
    void satirEylemi(const tarvix::CariSatiri &satir, const QString &anahtar);
    void topluAcikKapat(const QList<qint64> &idler);
    void topluOtoOdendi(const QList<qint64> &idler, int secim);
    void otoFirmaIstendi();

private:
    void izle();
    void listeDegisti();
    void sonSayfayaAtla();
    QList<qint64> seciliIdler() const;

    Kapsayici &kapsayici_;
    CariSorgusu sorgu_;
    QString ara_;
    bool ekFiltre_ = false;
    QTimer aramaSaati_;
    CariListeSaglayici::Izleme liste_;
    CariOzetSaglayici::Izleme ozet_;
    std::optional<CariListe> sonSayfa_;
    QSet<qint64> secim_;
    QSet<QString> gizli_;
    qint64 mesgul_ = 0;
    bool kaydediliyor_ = false;
    bool atlamaBekliyor_ = false;
};

} // namespace tarvix
