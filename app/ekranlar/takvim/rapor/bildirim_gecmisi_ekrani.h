#pragma once

// "/takvim/bildirim-gecmisi" (and "/takvim/sms-hatirlatmalari"): the reminder notifications sent to
// the user, with a tile per status (its count; a click filters by it), the filters, a search
// within the open page and each notification's detail, from which its event opens.

#include "app/ekranlar/takvim/rapor/tk_rapor_ekrani.h"
#include "app/ekranlar/takvim/rapor/tk_rapor_sorgulari.h"
#include "app/kit/dpx_tablo_modeli.h"

#include <QMap>

namespace tarvix {

class Kapsayici;
class TkAramaKutusu;
class TkSecimSuzgeci;

// A status tile: the status's colour and icon, the count ("—" when none) and its name; selected
// while the list is filtered by it.
class TkDurumKarti : public QWidget {
    Q_OBJECT
public:
    TkDurumKarti(const QString &durum, std::function<void()> tik, QWidget *ust = nullptr);
    void ayarla(std::optional<qint64> sayi, bool secili);
    const QString &durum() const { return durum_; }
    QString sayiMetni() const;
    bool secili() const { return secili_; }

protected:
    void paintEvent(QPaintEvent *olay) override;
    void mouseReleaseEvent(QMouseEvent *olay) override;
    void enterEvent(QEnterEvent *olay) override;
    void leaveEvent(QEvent *olay) override;
    QSize sizeHint() const override { return {150, 62}; }

private:
    QString durum_;
    std::function<void()> tik_;
    std::optional<qint64> sayi_;
    bool secili_ = false;
    bool uzerinde_ = false;
};

class BildirimGecmisiEkrani final : public TkRaporEkrani {
    Q_OBJECT
public:
    explicit BildirimGecmisiEkrani(Kapsayici &oturum, QWidget *ust = nullptr);

    TkBildirimListesi &liste() const { return *liste_; }
    const TkBildirimSorgusu &_sorgu() const;
    static TakvimIstemci::Suzgec _harita(const TkBildirimSorgusu &s) { return s.harita(); }
    void _suz(const TkBildirimSorgusu::Degisim &degisim);
    void _temizle();
    bool _varsayilanDisi() const { return _sorgu().varsayilanDisi() || !arama_.isEmpty(); }
    void _tazele();
    // The search within the open page: Turkish-folded, over the titles, names, link, error and id.
    static bool _aramayaUyar(const TkBildirimSatiri &satir, const QString &arama);
    // The search text the page is filtered by (set after the box's pause).
    void aramaAyarla(const QString &metin);
    const QString &arama() const { return arama_; }
    void _detayAc(const TkBildirimSatiri &satir);
    static DpxSatir _satir(const TkBildirimSatiri &satir);
    static QList<DpxSutun> sutunlar();
    // The counts the tiles show.
    QMap<QString, qint64> gosterilenOzet() const;

    QList<TkDurumKarti *> karolar() const { return karolar_; }
    TkAramaKutusu *aramaKutusu() const { return aramaKutusu_; }

private:
    void ciz();
    QCoro::Task<> ac(qint64 id);

    TkBildirimListesi *liste_;
    TkSecimSuzgeci *durum_, *kanal_, *tur_;
    TkAramaKutusu *aramaKutusu_;
    QList<TkDurumKarti *> karolar_;
    QString arama_;
    // The counts of every status, from the last page read without a status filter, and the
    // filters they belong to.
    QMap<QString, qint64> ozet_;
    std::optional<TkBildirimSorgusu> ozetAnahtari_;
};

// The notification statuses in their order.
const QStringList &tkBildirimDurumlari();

} // namespace tarvix
