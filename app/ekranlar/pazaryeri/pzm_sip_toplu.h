#pragma once

// What the orders tab does with its orders: the bulk bar shown while orders are selected, İşleme
// Al for the selection or one row, labels for the selection, the open order or one row, the CSV of
// the selection or of the whole filtered list (up to 3,000 orders, with progress), and a buyer's
// earlier orders. The rules decide which orders go and what the user is told; the heavy work is
// pzmIslemeAl, pzmEtiketBas and the CSV saver's. The dialogs and flows are replaceable, so a test
// drives every path without a window.

#include "app/ekranlar/pazaryeri/pzm_detay.h"
#include "app/ekranlar/pazaryeri/pzm_istemci.h"
#include "app/ekranlar/pazaryeri/pzm_kanal.h"
#include "app/ekranlar/pazaryeri/pzm_siparis.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;

namespace tarvix {

class DpxDugme;
class Kapsayici;
class PzmSiparislerDenetleyici;

// An action lets its order through when it is open or the server sent nothing for it (the
// server then decides).
bool pzmAksiyonUygun(const PzmAksiyon &aksiyon);
// The bulk bar's "İşleme Al": the text that disables it, empty when it is enabled. secili counts
// the whole selection, eligible or not.
QString pzmTopluIslemeAlNedeni(const PzmEylemler &eylemler, bool siparisDuzenle, qsizetype secili);
// The bulk bar's "Etiket (Ctrl+P)": the orders.edit refusal without the right, else empty.
QString pzmTopluEtiketNedeni(bool siparisDuzenle);
// The numbers of the rows whose chosen action lets them through, in row order.
QList<QString> pzmUygunNolar(const QList<PzmSiparisSatiri> &satirlar, PzmAksiyon PzmAksiyonlar::*aksiyon);
// Whether the open order may get a label: its loaded row's action (the last row with the number),
// then its extras'; without either its status decides ("iptal", "iade": closed). None while
// nothing is known about the order.
std::optional<PzmAksiyon> pzmAcikEtiketi(const QString &no, const QList<PzmSiparisSatiri> &satirlar,
                                         const PzmDetayPaketi *paket);

// The dialogs, toasts and flows the actions use; each defaults to the real one over the context
// widget.
struct PzmTopluAraclari {
    std::function<QCoro::Task<>(QString baslik, QString metin)> hata{};
    std::function<void(QString mesaj, QString alt, bool hata)> bildir{};
    std::function<QCoro::Task<std::optional<PzmIslemeAlSonucu>>(QList<QString> nolar, qint64 azami)>
        islemeAl{};
    std::function<QCoro::Task<>(PzmKanal kanal, QList<QString> nolar)> etiketBas{};
    std::function<QCoro::Task<>(QString metin, QString ad)> csvKaydet{};
    // The detail cache's present value of an order, never awaited.
    std::function<std::optional<PzmDetayPaketi>(QString no)> detay{};
    std::function<void(QString no)> tekrarMusteri{};
    PzmBekleme bekle = pzmTekrarBekle;
};

class PzmSiparisToplu : public QObject {
    Q_OBJECT
public:
    static constexpr int kCsvSiniri = 3000;

    // baglam: the tab (the parent, the dialogs' owner); d: its controller.
    PzmSiparisToplu(Kapsayici &oturum, PzmKanal kanal, PzmSiparislerDenetleyici &d, QWidget *baglam,
                    PzmTopluAraclari araclar = {});

    // The bar while orders are selected, else none.
    QWidget *topluCubuk();
    // The filter bar's CSV button: "CSV" or the progress, busy while an export runs.
    DpxDugme *csvDugmesi();

    QCoro::Task<> topluIslemeAl();
    QCoro::Task<> tekIslemeAl(QString no);
    QCoro::Task<> etiket();
    QCoro::Task<> tekEtiket(QString no);
    QCoro::Task<> csv();
    void tekrarMusteri(const QString &no);

    // Empty while no export runs.
    const QString &csvIlerleme() const { return csvIlerleme_; }

Q_SIGNALS:
    void csvIlerlemeDegisti();

private:
    void ilerlemeAyarla(const QString &metin);
    QCoro::Task<> islemeAl(QList<QString> nolar);

    Kapsayici &oturum_;
    PzmKanal kanal_;
    PzmSiparislerDenetleyici &d_;
    QPointer<QWidget> baglam_;
    PzmTopluAraclari a_;
    QString csvIlerleme_;
    QPointer<DpxDugme> csvDugme_;
};

} // namespace tarvix
