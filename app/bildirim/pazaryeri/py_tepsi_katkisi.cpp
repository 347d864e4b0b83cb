#include "app/bildirim/pazaryeri/py_tepsi_katkisi.h"

#include "app/bildirim/masaustu_yardimcilari.h"
#include "app/bildirim/pazaryeri/py_kartlari.h"
#include "app/bildirim/pazaryeri/py_kutu.h"
#include "app/bildirim/pazaryeri/py_tercih_notifier.h"
#include "app/bildirim/pazaryeri/siparis_bildirim_servisi.h"

#include <algorithm>

namespace tarvix {

namespace {

qint64 sorular(const QList<PyBildirim> &liste) {
    return std::count_if(liste.cbegin(), liste.cend(),
                         [](const PyBildirim &b) { return b.tur == PyBildirim::kSoru; });
}

QString baslik(qint64 siparis, qint64 soru) {
    if (soru == 0)
        return QStringLiteral("Yeni siparişler (") + QString::number(siparis) + u')';
    if (siparis == 0)
        return QStringLiteral("Yeni müşteri soruları (") + QString::number(soru) + u')';
    return QStringLiteral("Yeni siparişler ve sorular (") + QString::number(siparis + soru) + u')';
}

QList<TepsiOgesi> altMenu(const QList<PyBildirim> &liste) {
    QList<TepsiOgesi> ogeler;
    for (const PyBildirim &b : liste.first(std::min(liste.size(), kTepsiAltMenuSiniri))) {
        const QString saat = pySaat(b);
        const QString satir = pySatir(b);
        ogeler.append(
            tepsiOgesi(QStringLiteral("py:") + QString::number(b.id),
                       tepsiEtiketi(saat.isEmpty() ? satir : saat + QStringLiteral(" · ") + satir)));
    }
    if (liste.size() > kTepsiAltMenuSiniri)
        ogeler.append(tepsiOgesi(
            QStringLiteral("py_daha"),
            u'+' + QString::number(liste.size() - kTepsiAltMenuSiniri) + QStringLiteral(" daha"), true));
    ogeler.append(tepsiAyirici());
    ogeler.append(tepsiOgesi(QStringLiteral("py_oku"), QStringLiteral("Tümünü okundu say")));
    return ogeler;
}

QCoro::Task<> tumunuOku(PyTepsiEylemleri e) {
    if (!e.tumunuOku)
        co_return;
    try {
        co_await e.tumunuOku();
    } catch (...) {
        tepsiLogla(QStringLiteral("sipariş bildirimleri okundu yapılamadı: ") +
                   tepsiHataMetni(std::current_exception()));
    }
}

QCoro::Task<> eylem(QString anahtar, QList<PyBildirim> liste, PyTepsiEylemleri e) {
    if (anahtar == u"py_oku") {
        co_await tumunuOku(std::move(e));
        co_return;
    }
    if (anahtar == u"py_siparis" || anahtar == u"py_soru") {
        if (!e.tercihAyarla)
            co_return;
        const PyTercih t = e.tercih ? e.tercih() : PyTercih{};
        e.tercihAyarla(anahtar == u"py_siparis" ? t.copyWith(!t.siparis, std::nullopt)
                                                : t.copyWith(std::nullopt, !t.soru));
        co_return;
    }
    // A key shown twice opens the first alert that carries it.
    for (const PyBildirim &b : liste)
        if (anahtar == QStringLiteral("py:") + QString::number(b.id)) {
            if (e.ac)
                co_await e.ac(b);
            co_return;
        }
}

// The alert where it is shown, or the window when no alert service runs.
QCoro::Task<> ac(Kapsayici *oturum, PyBildirim bildirim) {
    if (SiparisBildirimServisi *servis = siparisBildirimServisiProvider(*oturum))
        co_await servis->ac(std::move(bildirim));
    else
        co_await hatirlatmaPenceresiniOneGetir(*oturum);
}

QCoro::Task<> oku(Kapsayici *oturum) {
    if (SiparisBildirimServisi *servis = siparisBildirimServisiProvider(*oturum))
        co_await servis->tumunuOku();
}

} // namespace

TepsiKatkisi pyTepsiKatkisi(bool servisVar, const QList<PyBildirim> &liste, PyTepsiEylemleri eylemler) {
    if (!servisVar)
        return {};
    const qint64 soru = sorular(liste);
    const qint64 siparis = liste.size() - soru;
    const PyTercih tercih = eylemler.tercih ? eylemler.tercih() : PyTercih{};
    TepsiKatkisi k;
    if (siparis > 0)
        k.bekleyenler.append(QString::number(siparis) + QStringLiteral(" yeni sipariş"));
    if (soru > 0)
        k.bekleyenler.append(QString::number(soru) + QStringLiteral(" yeni müşteri sorusu"));
    if (liste.isEmpty()) {
        k.ogeler.append(
            tepsiOgesi(QStringLiteral("py_yok"), QStringLiteral("Yeni sipariş bildirimi yok"), true));
    } else {
        TepsiOgesi py = tepsiOgesi(QStringLiteral("py"), baslik(siparis, soru));
        py.tur = TepsiOgeTuru::altMenu;
        py.altOgeler = altMenu(liste);
        k.ogeler.append(py);
    }
    k.ogeler.append(tepsiOnayKutusu(QStringLiteral("py_siparis"), QStringLiteral("Sipariş bildirimleri"),
                                    tercih.siparis));
    k.ogeler.append(
        tepsiOnayKutusu(QStringLiteral("py_soru"), QStringLiteral("Müşteri soruları"), tercih.soru));
    k.dikkat = !liste.isEmpty();
    k.eylem = [liste, eylemler](QString anahtar, std::function<void()>) {
        return eylem(std::move(anahtar), liste, eylemler);
    };
    return k;
}

TepsiKatkisi pyTepsiKatkisi(Kapsayici &oturum) {
    Kapsayici *k = &oturum;
    PyTepsiEylemleri eylemler{.ac = [k](PyBildirim b) { return ac(k, std::move(b)); },
                              .tumunuOku = [k] { return oku(k); },
                              .tercih = [k] { return pyTercihProvider(*k).deger(); },
                              .tercihAyarla =
                                  [k](PyTercih t) {
                                      pyTercihProvider(*k).ayarla(t);
                                  }};
    return pyTepsiKatkisi(siparisBildirimServisiProvider(oturum) != nullptr,
                          pyKutuProvider(oturum).bildirimler(), std::move(eylemler));
}

} // namespace tarvix
