#include "engine/http/TransferThread.h"

#include <utility>

namespace Quarro {
namespace {

/// How soon a time-out or an abandoned request is noticed.
constexpr int PollMilliseconds = 100;

} // namespace

TransferThread::TransferThread()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
    m_Thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TransferThread::~TransferThread()
{
    m_Thread.request_stop();
    curl_multi_wakeup(m_Multi);
    m_Thread.join();

    while (!m_Running.empty())
        Withdraw(m_Running.begin()->first);
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void TransferThread::Add(std::unique_ptr<Transfer> transfer)
{
    const std::scoped_lock lock(m_Mutex);
    m_New.push_back(std::move(transfer));
    curl_multi_wakeup(m_Multi);
}

void TransferThread::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        StartNew();
        int running = 0;
        curl_multi_perform(m_Multi, &running);
        FinishCompleted();
        EndOverdue();
        curl_multi_poll(m_Multi, nullptr, 0, PollMilliseconds, nullptr);
    }
}

void TransferThread::StartNew()
{
    std::unique_lock lock(m_Mutex);
    std::vector<std::unique_ptr<Transfer>> added = std::exchange(m_New, {});
    lock.unlock();

    for (std::unique_ptr<Transfer>& transfer : added) {
        try {
            CURL* const handle = transfer->Prepare();
            curl_multi_add_handle(m_Multi, handle);
            m_Running[handle] = std::move(transfer);
        } catch (const std::invalid_argument& refusal) {
            transfer->Fail(refusal.what());
        }
    }
}

void TransferThread::FinishCompleted()
{
    int remaining = 0;
    while (const CURLMsg* const message = curl_multi_info_read(m_Multi, &remaining)) {
        const CURLcode outcome = message->data.result;
        Withdraw(message->easy_handle)->Finish(outcome);
    }
}

void TransferThread::EndOverdue()
{
    std::vector<CURL*> overdue;
    for (const auto& [handle, transfer] : m_Running) {
        if (transfer->IsAbandoned() || transfer->HasTimedOut())
            overdue.push_back(handle);
    }
    for (CURL* const handle : overdue)
        Withdraw(handle)->Fail("The server did not answer in time");
}

std::unique_ptr<Transfer> TransferThread::Withdraw(CURL* handle)
{
    curl_multi_remove_handle(m_Multi, handle);
    return std::move(m_Running.extract(handle).mapped());
}

} // namespace Quarro
