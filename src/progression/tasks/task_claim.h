// What a tap on a task does, in the task pop-up and on the main screen alike.
#pragma once

namespace marrowfen {

class Node;

// Completes the task and sends its award flying. False, with nothing paid, for a task that is not
// open or has not reached its target.
bool ClaimTask(int taskId, Node& soundAt);

}  // namespace marrowfen
